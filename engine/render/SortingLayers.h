#pragma once
// The named sorting layers, back to front, from assets/sorting.json
// ({"layers": ["Background", "Default", ...]}). Drawables sort by layer, then
// by their order in the layer, then by when they were enabled.
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace wf {

class SortingLayers {
 public:
  // -1 when no layer has that name.
  static int index(const std::string& name);
  static const std::string& name(int index);
  static const std::vector<std::string>& names();
  static int defaultIndex();
};

// A sorting layer field, named in data.
struct SortingLayer {
  int index = SortingLayers::defaultIndex();
  static SortingLayer named(const std::string& name);  // throws UnknownName
  bool operator==(const SortingLayer&) const = default;
};

template <>
struct FieldCodec<SortingLayer> {
  static const char* name() { return "sorting layer"; }
  static void read(SortingLayer& v, const Json& j, LoadContext& ctx);
  static Json write(const SortingLayer& v);
};

}  // namespace wf
