#include "engine/scene/Layers.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {
std::vector<std::string>& table() {
  static std::vector<std::string> names = [] {
    std::vector<std::string> out{"Default"};
    auto file = Assets::path("layers.json");
    if (std::filesystem::exists(file)) {
      Json j = readJsonFile(file);
      if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].size() > 32)
        throw LoadError(file.string() + ": \"layers\" must be a list of at most 32 names");
      out.clear();
      for (const auto& n : j["layers"]) out.push_back(n.get<std::string>());
    }
    return out;
  }();
  return names;
}
}  // namespace

int Layers::index(const std::string& name) {
  const auto& t = table();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return int(i);
  return -1;
}

const std::string& Layers::name(int index) {
  static const std::string none;
  const auto& t = table();
  return index >= 0 && size_t(index) < t.size() ? t[index] : none;
}

const std::vector<std::string>& Layers::names() { return table(); }

void Layers::setNames(std::vector<std::string> names) { table() = std::move(names); }

LayerMask Layers::mask(std::initializer_list<const char*> names) {
  LayerMask m;
  for (const char* n : names) {
    int i = index(n);
    if (i >= 0) m.bits |= 1u << i;
  }
  return m;
}

void FieldCodec<LayerMask>::read(LayerMask& v, const Json& j, LoadContext&) {
  if (!j.is_array()) wrongType("a list of layer names", j);
  v.bits = 0;
  for (const auto& n : j) {
    if (!n.is_string()) wrongType("a layer name", n);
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
