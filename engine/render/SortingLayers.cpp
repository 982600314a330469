/*
 * Turns sorting layer names into positions in an ordered list and back again. The list is loaded
 * from sorting.json and reached through table(), and a layer's position in it is its index, so
 * reordering the file renumbers the layers. Data goes through named(), which refuses unknown names
 * and lists the known ones; the codec turns that error into a FieldError, the kind the field
 * readers throw for a bad value.
 */
#include "engine/render/SortingLayers.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RunState.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {
// The names of a run, read from the sorting file when the run first asks.
struct SortingTable {
  // Without the file the list holds just "Default". A file that exists replaces the list entirely,
  // so "Default" is then present only if the file names it.
  std::vector<std::string> names = [] {
    std::vector<std::string> out{"Default"};
    auto file = Assets::path("sorting.json");
    if (std::filesystem::exists(file)) {
      Json j = readJsonFile(file);
      // The tests run left to right, so j["layers"] is touched only once j is known to be an
      // object holding it. An empty list is refused, which is why index 0 exists for
      // defaultIndex() to fall back on.
      if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        throw LoadError(file.string() + ": \"layers\" must be a list of sorting layer names");
      out.clear();
      for (const auto& n : j["layers"]) {
        if (!n.is_string()) throw LoadError(file.string() + ": \"layers\" must hold names");
        out.push_back(n.get<std::string>());
      }
    }
    return out;
  }();
};

const std::vector<std::string>& table() { return runState<SortingTable>().names; }
}  // namespace

int SortingLayers::index(const std::string& name) {
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return int(i);
  return -1;
}

const std::string& SortingLayers::name(int index) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  const auto& t = table();
  return index >= 0 && size_t(index) < t.size() ? t[index] : none;
}

const std::vector<std::string>& SortingLayers::names() { return table(); }

int SortingLayers::defaultIndex() {
  // ["Background", "Default"] gives 1; ["Back", "Front"] has no such name and gives 0.
  int i = index("Default");
  return i < 0 ? 0 : i;
}

SortingLayer SortingLayer::named(const std::string& name) {
  int i = SortingLayers::index(name);
  if (i < 0) {
    std::string all;
    for (const auto& n : SortingLayers::names()) all += (all.empty() ? "" : ", ") + n;
    throw UnknownName("no sorting layer named \"" + name + "\" (one of: " + all + ")");
  }
  return SortingLayer{i};
}

void FieldCodec<SortingLayer>::read(SortingLayer& v, const Json& j, LoadContext&) {
  if (!j.is_string()) wrongType("a sorting layer name", j);
  try {
    v = SortingLayer::named(j.get<std::string>());
  } catch (const UnknownName& e) {
    throw FieldError(e.what());
  }
}

Json FieldCodec<SortingLayer>::write(const SortingLayer& v) {
  const std::string& n = SortingLayers::name(v.index);
  // An index outside the list has no name, so -1 is written as the number -1.
  return n.empty() ? Json(v.index) : Json(n);
}

}  // namespace wf
