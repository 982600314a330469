#pragma once
// The named physics layers (up to 32), read from assets/layers.json.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace wf {

struct LayerMask {
  std::uint32_t bits = 0;
  bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  static LayerMask everything() { return {0xFFFFFFFFu}; }
  bool operator==(const LayerMask&) const = default;
};

class Layers {
 public:
  // -1 when no layer has that name.
  static int index(const std::string& name);
  static const std::string& name(int index);
  static const std::vector<std::string>& names();
  static LayerMask mask(std::initializer_list<const char*> names);
  static void setNames(std::vector<std::string> names);
};

// A mask in data: a list of layer names.
template <>
struct FieldCodec<LayerMask> {
  static const char* name() { return "layer mask"; }
  static void read(LayerMask& v, const Json& j, LoadContext& ctx);
  static Json write(LayerMask v);
};

}  // namespace wf
