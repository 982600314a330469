#pragma once
// The named physics layers (up to 32) and the tags, read from assets/layers.json.
#include <cstdint>
#include <stdexcept>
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
  // -1 when no layer has that name (for loaders that report where).
  static int index(const std::string& name);
  // Throws UnknownName.
  static int named(const std::string& name);
  static const std::string& name(int index);
  static const std::vector<std::string>& names();
  // Throws UnknownName for a name that is not a layer.
  static LayerMask mask(std::initializer_list<const char*> names);
};

class Tags {
 public:
  static bool exists(const std::string& name);
  // The name itself; throws UnknownName when it is not a tag.
  static const std::string& check(const std::string& name);
  static const std::vector<std::string>& names();
};

// A mask in data: a list of layer names.
template <>
struct FieldCodec<LayerMask> {
  static const char* name() { return "layer mask"; }
  static void read(LayerMask& v, const Json& j, LoadContext& ctx);
  static Json write(LayerMask v);
};

}  // namespace wf
