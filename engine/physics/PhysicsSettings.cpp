#include "engine/physics/PhysicsSettings.h"

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

PhysicsSettings PhysicsSettings::fromJson(const nlohmann::json& j, const std::string& file) {
  auto fail = [&](const std::string& key, const std::string& what) {
    throw LoadError(file + ": \"" + key + "\": " + what);
  };
  if (!j.is_object()) throw LoadError(file + ": expected an object of physics settings");
  PhysicsSettings s;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const auto& v = it.value();
    if (key == "gravity") {
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(key, "expected [x, y]");
      s.gravity = {v[0].get<float>(), v[1].get<float>()};
    } else if (key == "velocityIterations" || key == "positionIterations") {
      if (!v.is_number_integer() || v.get<int>() < 1) fail(key, "expected a whole number of at least 1");
      (key == "velocityIterations" ? s.velocityIterations : s.positionIterations) = v.get<int>();
    } else if (key == "queriesHitTriggers" || key == "allowSleep") {
      if (!v.is_boolean()) fail(key, "expected true or false");
      (key == "allowSleep" ? s.allowSleep : s.queriesHitTriggers) = v.get<bool>();
    } else {
      fail(key, "unknown setting");
    }
  }
  return s;
}

PhysicsSettings PhysicsSettings::load() {
  auto file = Assets::path("physics.json");
  if (!std::filesystem::exists(file)) return {};
  return fromJson(readJsonFile(file), file.string());
}

}  // namespace wf
