/*
 * Turns layer and tag names into indices, masks and checked strings, using tables filled from
 * layers.json. A layer's position in its list is both its number and its bit in a mask, so the
 * order of names in the file matters. Lookups either report a miss quietly (-1, false or an empty
 * name) or throw with the list of valid names.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/scene/Assets.h"
#include "engine/scene/RunState.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {
// The names of a run, read from the layers file when the run first asks.
struct LayerTables {
  std::vector<std::string> layers{"Default"};
  std::vector<std::string> tags{"Untagged"};
  LayerTables() {
    auto file = Assets::path("layers.json");
    if (!std::filesystem::exists(file)) return;
    Json j = readJsonFile(file);
    auto names = [&](const char* key, size_t most, std::vector<std::string>& out) {
      // A missing key keeps the default list, while a present one replaces it whole, so an empty
      // layers list leaves no layers.
      if (!j.contains(key)) return;
      const Json& list = j[key];
      if (!list.is_array() || list.size() > most)
        throw LoadError(file.string() + ": \"" + key + "\" must be a list of at most " + std::to_string(most) + " names");
      out.clear();
      for (const auto& n : list) {
        if (!n.is_string()) throw LoadError(file.string() + ": \"" + key + "\" must hold names");
        out.push_back(n.get<std::string>());
      }
    };
    // The cap of 32 keeps every index a valid shift for the 32-bit mask.
    names("layers", 32, layers);
    names("tags", 1000, tags);
    // New objects start with the tag Untagged, so it goes in at the front when the file leaves it
    // out: ["Enemy"] becomes ["Untagged", "Enemy"].
    if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end()) tags.insert(tags.begin(), "Untagged");
  }
};

std::vector<std::string>& table() { return runState<LayerTables>().layers; }

std::string listed(const std::vector<std::string>& names) {
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : ", ") + n;
  return all;
}
}  // namespace

int Layers::index(const std::string& name) {
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return int(i);
  return -1;
}

const std::string& Layers::name(int index) {
  // Static, so the reference returned for an index out of range outlives the call.
  static const std::string none;
  const auto& t = table();
  return index >= 0 && size_t(index) < t.size() ? t[index] : none;
}

const std::vector<std::string>& Layers::names() { return table(); }

int Layers::named(const std::string& name) {
  int i = index(name);
  if (i < 0) throw UnknownName("no layer named \"" + name + "\" (one of: " + listed(table()) + ")");
  return i;
}

LayerMask Layers::mask(std::initializer_list<const char*> names) {
  LayerMask m;
  // Layers 0 and 3 give 1 | 8 = 9; a repeated name sets the same bit again.
  for (const char* n : names) m.bits |= 1u << named(n);
  return m;
}

bool Tags::exists(const std::string& name) {
  const auto& t = runState<LayerTables>().tags;
  return std::find(t.begin(), t.end(), name) != t.end();
}

const std::string& Tags::check(const std::string& name) {
  if (!exists(name)) throw UnknownName("no tag named \"" + name + "\" (one of: " + listed(names()) + ")");
  return name;
}

const std::vector<std::string>& Tags::names() { return runState<LayerTables>().tags; }

void FieldCodec<LayerMask>::read(LayerMask& v, const Json& j, LoadContext&) {
  if (!j.is_array()) wrongType("a list of layer names", j);
  v.bits = 0;
  for (const auto& n : j) {
    if (!n.is_string()) wrongType("a layer name", n);
    // Uses index rather than named so that an unknown name becomes a FieldError, to which the
    // loader adds the place.
    int i = Layers::index(n.get<std::string>());
    if (i < 0) throw FieldError("no layer named \"" + n.get<std::string>() + "\"");
    v.bits |= 1u << i;
  }
}

Json FieldCodec<LayerMask>::write(LayerMask v) {
  Json out = Json::array();
  for (int i = 0; i < 32; ++i)
    if (v.contains(i)) out.push_back(Layers::name(i).empty() ? Json(i) : Json(Layers::name(i)));
  return out;
}

}  // namespace wf
