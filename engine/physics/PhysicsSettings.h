#pragma once
// The physics settings of the game, from assets/physics.json.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"

namespace wf {

struct PhysicsSettings {
  Vec2 gravity{0, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  bool allowSleep = true;

  // Throws LoadError naming the file and the key.
  static PhysicsSettings fromJson(const nlohmann::json& j, const std::string& file);
  // assets/physics.json, or the defaults when there is none.
  static PhysicsSettings load();
};

}  // namespace wf
