#include "engine/scene/FieldCodec.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace wf {

std::string LoadContext::where() const {
  std::string out = file.empty() ? std::string("<data>") : file;
  if (!object.empty()) out += ": object \"" + object + "\"";
  if (!component.empty()) out += ", component \"" + component + "\"";
  if (!field.empty()) out += ", field \"" + field + "\"";
  return out;
}

void LoadContext::fail(const std::string& problem) const { throw LoadError(where() + ": " + problem); }

void deferObjectRef(LoadContext& ctx, const std::string& path, std::function<void(GameObject*)> assign) {
  if (!ctx.fixups) return;
  Ref<GameObject> root(ctx.refRoot);
  World* world = ctx.world;
  LoadContext where = ctx;
  where.fixups = nullptr;
  ctx.fixups->push_back([root, world, path, assign = std::move(assign), where] {
    GameObject* target = nullptr;
    bool absolute = !path.empty() && path[0] == '/';
    std::string p = absolute ? path.substr(1) : path;
    if (!absolute && root) {
      target = (p.empty() || p == ".") ? root.get() : root->findChild(p);
    } else if (world) {
      target = world->findByPath(p);
    }
    if (!target) return;  // a scene-wide name a template copy can't see stays unset
    try {
      assign(target);
    } catch (const FieldError& e) {
      where.fail(e.what());
    }
  });
}

void FieldCodec<Ref<GameObject>>::read(Ref<GameObject>& v, const Json& j, LoadContext& ctx) {
  v.reset();
  if (j.is_null()) return;
  if (!j.is_string()) wrongType("an object path or null", j);
  auto* slot = &v;
  deferObjectRef(ctx, j.get<std::string>(), [slot](GameObject* o) { slot->reset(o); });
}

Json objectPathJson(const GameObject* object) { return object ? Json(object->path()) : Json(); }

Component* firstComponentWhere(GameObject* object, bool (*match)(Component*)) {
  for (const auto& c : object->components())
    if (match(c.get())) return c.get();
  return nullptr;
}

std::string jsonTypeName(const Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "true/false";
  if (j.is_number_integer()) return "an integer";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "a list";
  return "an object";
}

void wrongType(const char* expected, const Json& got) {
  std::string shown = got.dump();
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  throw FieldError(std::string("expected ") + expected + ", got " + jsonTypeName(got) + " " + shown);
}

Color parseColorJson(const Json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r, g, b, a = 255;
    if ((s.size() == 9 || s.size() == 7) && s[0] == '#' &&
        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
        std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
        (s.size() == 7 || std::sscanf(s.c_str() + 7, "%2x", &a) == 1))
      return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    throw FieldError("expected a colour \"#RRGGBBAA\", got \"" + s + "\"");
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    for (const auto& c : j)
      if (!c.is_number()) wrongType("[r, g, b, a] with numbers 0 to 1", j);
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
  }
  wrongType("a colour \"#RRGGBBAA\" or [r, g, b, a]", j);
}

}  // namespace wf
