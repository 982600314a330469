/*
 * Builds a level as scene JSON and runs it in a GameWorld. An ArenaScene gathers object texts
 * through chained calls, json() joins them with the standard objects, and Arena::load hands the
 * result to the engine. After loading, spawn and marker add objects straight to the live world,
 * while named and played look at what the run has left there.
 */
#include "support/Arena.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace wf::test {

namespace {
std::string pair(Vec2 v) { return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]"; }

// An empty tag leaves the "tag" key out altogether. Names go in unescaped, so a quote or backslash
// in one would break the JSON.
std::string box(const std::string& name, const std::string& tag, const char* layer, Vec2 center, Vec2 size) {
  return R"({"name": ")" + name + R"(", )" + (tag.empty() ? "" : R"("tag": ")" + tag + R"(", )") + R"("layer": ")" +
         layer + R"(", "position": )" + pair(center) + R"(, "components": [{"type": "BoxCollider", "size": )" +
         pair(size) + "}]}";
}
}  // namespace

ArenaScene& ArenaScene::add(std::string objectJson) {
  more.push_back(std::move(objectJson));
  return *this;
}

ArenaScene& ArenaScene::ground(const std::string& objectName, Vec2 center, Vec2 size, const char* layer) {
  return add(box(objectName, "Ground", layer, center, size));
}

ArenaScene& ArenaScene::zone(const std::string& objectName, const char* layer, Vec2 center, Vec2 size) {
  return add(box(objectName, "", layer, center, size));
}

ArenaScene& ArenaScene::camera() {
  return add(R"({"name": "Main Camera", "tag": "MainCamera", "components": [
    {"type": "Camera", "orthographicSize": 5.4}, {"type": "MainCamera", "SmoothTimeX": 0.1, "SmoothTimeY": 0.2},
    {"type": "ADS"}]})");
}

// Without a player, both the Config that picks Nova and her start point sp0 are left out; the HUD,
// sounds and revival glow are added either way.
std::string ArenaScene::json() const {
  std::vector<std::string> objects;
  if (player) {
    objects.push_back(R"({"name": "Config", "components": [{"type": "Config", "Character": ["Nova"], "IsFly": false}]})");
    objects.push_back(R"({"name": "sp0", "position": )" + pair(*player) + "}");
  }
  // Centred at y -1 and 2 high, the box has its top at y 0; 80 wide, it spans x -40 to 40.
  if (flatGround) objects.push_back(box("ground", "Ground", "Ground", {0, -1}, {80, 2}));
  objects.insert(objects.end(), more.begin(), more.end());
  for (const char* t : {"LevelHUD", "SoundEffects", "LifeEffect"}) objects.push_back(R"({"template": ")" + std::string(t) + R"("})");
  std::string out = R"({"name": ")" + name + R"(", "objects": [)";
  for (size_t i = 0; i < objects.size(); ++i) out += (i ? ",\n" : "\n") + objects[i];
  return out + "]}";
}

void Arena::load(const ArenaScene& scene) {
  GameWorld::load(scene.json());
  frames(2);
}

// Facing becomes the x scale, so -1 mirrors the copy; this replaces whatever scale the template
// gave its root.
GameObject& Arena::spawn(const std::string& templateName, Vec2 at, float facing) {
  GameObject* enemy = world.spawn(Templates::get(templateName), at);
  enemy->setLocalScale({facing, 1});
  return *enemy;
}

GameObject& Arena::marker(const std::string& objectName, const char* layer, Vec2 at, Vec2 size) {
  GameObject* m = world.createObject(objectName);
  m->setLayer(Layers::named(layer));
  m->setPosition(at);
  auto* trigger = m->addComponent<BoxCollider>();
  trigger->setSize(size);
  trigger->setTrigger(true);
  return *m;
}

// Objects already marked for removal are skipped, so count() drops as soon as an object is on its
// way out, even while the world still lists it.
std::vector<GameObject*> Arena::named(const std::string& objectName) {
  std::vector<GameObject*> found;
  for (GameObject* o : world.allObjects())
    if (o->name() == objectName && !o->removing()) found.push_back(o);
  return found;
}

// rfind with position 0 can match only at the start, which makes it a prefix test: "gunner" finds
// "gunner_shot" but not "old_gunner".
bool Arena::played(const std::string& clipPrefix) {
  const auto& log = audio.log();
  return std::any_of(log.begin(), log.end(), [&](const SoundStarted& s) { return s.clip.rfind(clipPrefix, 0) == 0; });
}

}  // namespace wf::test
