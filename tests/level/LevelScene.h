#pragma once
// A small level for the portal and pickup tests, in a build of its own: the
// menu and a few level scenes in a temporary folder, so that scene loads
// can be seen to happen.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "src/core/Library.h"
#include "support/GameWorld.h"

namespace wf::test {

// Flat ground from x -40 to 40 (top at y 0), the start at the origin, an exit
// marker at x 12, the camera with its ads, the HUD and the shared sounds.
inline std::string levelScene(const std::string& name) {
  return R"({"name": ")" + name + R"(", "objects": [
    {"name": "Config", "components": [{"type": "Config", "Character": ["Nova"]}]},
    {"name": "sp0", "position": [0, 0.05]},
    {"name": "exit", "position": [12, 0.5]},
    {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [0, -1],
     "components": [{"type": "BoxCollider", "size": [80, 2]}]},
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MainCamera"}, {"type": "ADS"}]},
    {"template": "LevelHUD"}, {"template": "TouchOverlay"}, {"template": "SoundEffects"}, {"template": "LifeEffect"}]})";
}

class LevelScene {
 public:
  // Loads level `index` of a build whose scenes are the menu and `held` levels.
  explicit LevelScene(int index, std::vector<int> held = {1, 2, 3, 4, 5, 20}) {
    Json build = readJsonFile(Assets::path("scenes/build.json"));
    auto folder = game.dir.path() / "scenes";
    game.dir.write("scenes/Main Scene.json", R"({"name": "Main Scene", "objects": []})");
    for (int n : held) game.dir.write("scenes/level" + std::to_string(n) + ".json", levelScene("level" + std::to_string(n)));
    game.world.setBuildList(build.at("scenes").get<std::vector<std::string>>(), folder);
    game.world.loadSceneNow("level" + std::to_string(index));
    game.frames(2);
  }
  ScriptedAds& ads() { return dynamic_cast<ScriptedAds&>(Platform::current().ads()); }
  GameObject& spawn(const std::string& name, Vec2 at) { return *game.world.spawn(name, at, 0); }
  // Puts the player on the spot and lets the physics see the touch.
  void walkTo(Vec2 at) {
    game.player().setPosition(at);
    game.frames(2);
  }
  std::string scene() const { return game.world.activeScene().name; }

  GameWorld game;
};

}  // namespace wf::test
