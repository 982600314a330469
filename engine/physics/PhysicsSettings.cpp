/*
 * Reads the physics settings from JSON over built-in defaults, checking values as they come in. A
 * key that is absent keeps its default, while an unknown key or a bad value stops the load with an
 * error that names the file and the key.
 */
#include "engine/physics/PhysicsSettings.h"

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Limits.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {
constexpr int kMostIterations = 1000;
}  // namespace

PhysicsSettings PhysicsSettings::fromJson(const nlohmann::json& j, const std::string& file) {
  auto fail = [&](const std::string& key, const std::string& what) {
    throw LoadError(file + ": \"" + key + "\": " + what);
  };
  if (!j.is_object()) throw LoadError(file + ": expected an object of physics settings");
  PhysicsSettings s;
  LoadContext ctx;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const auto& v = it.value();
    try {
      if (key == "gravity") {
        FieldCodec<Vec2>::read(s.gravity, v, ctx);
        // The value is already in s when it is checked; that does no harm, because a failure
        // throws and s is never returned.
        if (auto problem = limits::place()(s.gravity); !problem.empty()) fail(key, problem);
      } else if (key == "velocityIterations" || key == "positionIterations") {
        // Every physics step runs them: a count in the millions would stop the game.
        int& n = key == "velocityIterations" ? s.velocityIterations : s.positionIterations;
        FieldCodec<int>::read(n, v, ctx);
        if (auto problem = limits::wholeWithin(1, kMostIterations)(n); !problem.empty()) fail(key, problem);
      } else if (key == "queriesHitTriggers" || key == "allowSleep") {
        FieldCodec<bool>::read(key == "allowSleep" ? s.allowSleep : s.queriesHitTriggers, v, ctx);
      } else {
        // Refused and not skipped, so that a misspelt key cannot silently leave a default in
        // force.
        fail(key, "unknown setting");
      }
    } catch (const FieldError& e) {
      // A FieldError from the codec does not carry the file name, so it is turned into a LoadError
      // here.
      fail(key, e.what());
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
