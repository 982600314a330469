#pragma once
// A small level for enemy tests: flat ground whose top is at y 0 from x -40
// to 40, Nova (on foot) at her start point, the HUD, the shared sounds and
// the revival glow, and whatever a test adds: ground, pits, markers, a
// camera, enemies from their templates.
#include <optional>
#include <string>
#include <vector>

#include "support/GameWorld.h"

namespace wf::test {

struct ArenaScene {
  std::string name = "level1";
  std::optional<Vec2> player = Vec2{0, 0.05f};  // none: an arena without her
  bool flatGround = true;
  std::vector<std::string> more{};  // objects, as scene JSON

  ArenaScene& add(std::string objectJson);
  // A solid box tagged "Ground" on a ground layer.
  ArenaScene& ground(const std::string& objectName, Vec2 center, Vec2 size, const char* layer = "Ground");
  // A solid untagged box on a layer of its own, such as a pit's "DeadZone".
  ArenaScene& zone(const std::string& objectName, const char* layer, Vec2 center, Vec2 size);
  // The main camera, following the player, with the ads.
  ArenaScene& camera();
  std::string json() const;
};

class Arena : public GameWorld {
 public:
  using GameWorld::load;
  // Loads the scene and lets its objects start.
  void load(const ArenaScene& scene = {});
  // A copy of the template standing here, facing this way.
  GameObject& spawn(const std::string& templateName, Vec2 at, float facing = 1);
  // A trigger box on a layer, as the turn, end and zone markers are.
  GameObject& marker(const std::string& objectName, const char* layer, Vec2 at, Vec2 size);
  std::vector<GameObject*> named(const std::string& objectName);
  int count(const std::string& objectName) { return int(named(objectName).size()); }
  // A clip whose name starts so was started during the run.
  bool played(const std::string& clipPrefix);
};

}  // namespace wf::test
