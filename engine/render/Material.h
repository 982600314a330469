#pragma once
#include "engine/scene/FieldCodec.h"

namespace wf {

// How a sprite lights the picture: Normal covers; Glow adds light (additive);
// FullPower puts a rim of additive copies just around and behind the sprite,
// draws it normally, then adds an overbright copy; both lights pulse twice a
// second in the sprite's glowColor.
enum class Material { Normal, Glow, FullPower };

template <>
struct EnumNames<Material> {
  static constexpr std::pair<const char*, Material> names[] = {
      {"Normal", Material::Normal}, {"Glow", Material::Glow}, {"FullPower", Material::FullPower}};
};

}  // namespace wf
