#pragma once
#include "engine/scene/FieldCodec.h"

namespace wf {

// How a sprite lights the picture: Normal covers; Glow adds light (additive);
// FullPower draws the sprite normally, then a rim of additive copies just
// around it and an overbright additive copy whose strength pulses.
enum class Material { Normal, Glow, FullPower };

template <>
struct EnumNames<Material> {
  static constexpr std::pair<const char*, Material> names[] = {
      {"Normal", Material::Normal}, {"Glow", Material::Glow}, {"FullPower", Material::FullPower}};
};

}  // namespace wf
