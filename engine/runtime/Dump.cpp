/*
 * Turns a world into one JSON value by walking its objects and asking each component's registered
 * type to write its fields, so a newly registered field appears without a change here. The stored
 * settings follow the objects. The systems come last and append to the value already built.
 */
#include "engine/runtime/Dump.h"

#include <map>

#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace wf {

namespace {
Json dumpObject(const GameObject& o) {
  Json j;
  j["name"] = o.name();
  j["path"] = o.path();
  j["tag"] = o.tag();
  j["layer"] = Layers::name(o.layer());
  j["active"] = o.activeSelf();
  j["activeInHierarchy"] = o.activeInHierarchy();
  Vec2 p = o.position();
  Vec2 s = o.localScale();
  j["position"] = {p.x, p.y};
  // The list has a third number just for a non-zero depth, so readers must accept both [1, 2] and
  // [1, 2, 5].
  if (o.depth() != 0) j["position"].push_back(o.depth());
  j["scale"] = {s.x, s.y};
  Json comps = Json::object();
  std::map<std::string, int> seen;  // of each type so far
  for (const auto& c : o.components()) {
    const ComponentType* t = c->type();
    // Several components of one type: "AudioSource", "AudioSource (1)", ...
    int n = seen[c->typeName()]++;
    std::string key = n == 0 ? c->typeName() : c->typeName() + " (" + std::to_string(n) + ")";
    Json fields = Json::object();
    // A component without a registered type still gets an entry, holding its enabled flag alone.
    if (t)
      for (const auto& f : t->fields) fields[f.name] = f.write(*c);
    fields["enabled"] = c->enabled();
    comps[key] = std::move(fields);
  }
  j["components"] = std::move(comps);
  return j;
}
}  // namespace

Json dumpWorld(const World& world) {
  Json out;
  out["frame"] = world.time().frameCount;
  out["scene"] = {{"name", world.activeScene().name}, {"buildIndex", world.activeScene().buildIndex}};
  Json objects = Json::array();
  for (GameObject* o : world.allObjects()) objects.push_back(dumpObject(*o));
  out["objects"] = std::move(objects);
  Json prefs = Json::object();
  for (const auto& [k, v] : Prefs::current().all()) prefs[k] = v;
  out["prefs"] = std::move(prefs);
  // Created before the systems run, so the key exists even when none of them adds to it.
  out["sounds"] = Json::array();
  for (System* s : world.systems()) s->dump(out);
  return out;
}

}  // namespace wf
