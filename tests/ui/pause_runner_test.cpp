// The pause menu in the headless runner, as a player uses it in the real levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Fixture that plays one level from frame 0 in the runner and hands back its final state as JSON.
// The script file lives in the fixture's own temporary directory.
class PauseRun : public ::testing::Test {
 protected:
  // A dump shows only the last frame, so a test that compares two moments plays the same script
  // twice with different frame counts. A second call in one test writes run.input again, while the
  // Json already returned stays usable.
  Json play(const std::string& scene, const std::string& input, int frames) {
    auto script = dir.write("run.input", input);
    return runDumped("--scene " + scene + " --frames " + std::to_string(frames) + " --device touch --input '" +
                         script.string() + "'", dir);
  }
  TempDir dir;
};

constexpr const char* kPlayer = "Nova(Clone)/Player";
constexpr const char* kOverlay = "Touch/Touch Overlay";
constexpr const char* kMenu = "Information/Pause Menu";

// Both dumps come after the Escape at frame 40 and D is never released, so a player who could
// still move would stand somewhere else 90 frames later.
TEST_F(PauseRun, EscapeInLevel1StopsEverythingAndHidesTheControls) {
  const std::string input = "0 down D\n40 tap Escape\n";
  Json early = play("level1", input, 60);
  Json late = play("level1", input, 150);
  EXPECT_EQ(dumpedObject(late, kOverlay)["active"], false);
  EXPECT_EQ(dumpedObject(late, kMenu)["active"], true);
  // Objects are paired by index below, so a differing count or path has to end the test rather
  // than compare unrelated objects.
  ASSERT_EQ(early["objects"].size(), late["objects"].size());
  for (size_t i = 0; i < early["objects"].size(); ++i) {
    const Json &a = early["objects"][i], &b = late["objects"][i];
    ASSERT_EQ(a["path"], b["path"]);
    // Exact equality is intended: even a tiny drift means something still ran during the pause.
    EXPECT_EQ(a["position"], b["position"]) << a["path"];
  }
  const Json& hud = dumpedObject(late, "Information")["components"]["Information"];
  EXPECT_EQ(hud["MyTime"], dumpedObject(early, "Information")["components"]["Information"]["MyTime"]);
  // The menu's own animation goes on meanwhile.
  EXPECT_NE(dumpedObject(early, kMenu + std::string("/Panel/Emblem"))["scale"],
            dumpedObject(late, kMenu + std::string("/Panel/Emblem"))["scale"]);
}

// The scripts match up to frame 100, so the first run gives the position at which the second one
// clicks Resume. D is still held, and the 60 frames after the click must carry the player more
// than 2 units.
TEST_F(PauseRun, ClickingResumeGoesOnWithTheTouchControlsBack) {
  Json paused = play("level1", "0 down D\n40 tap Escape\n", 100);
  Json resumed = play("level1", "0 down D\n40 tap Escape\n100 click Resume\n", 160);
  EXPECT_EQ(dumpedObject(resumed, kMenu)["active"], false);
  EXPECT_EQ(dumpedObject(resumed, kOverlay)["active"], true);
  EXPECT_EQ(dumpedObject(resumed, kOverlay + std::string("/Pause-Button"))["activeInHierarchy"], true);
  EXPECT_GT(float(dumpedObject(resumed, kPlayer)["position"][0]), float(dumpedObject(paused, kPlayer)["position"][0]) + 2);
}

// Holding D for 60 frames moves the player off the start, so being within 0.2 of a fresh run's
// position shows a reload. The dump is taken 2 frames after the click.
TEST_F(PauseRun, RestartBeginsTheLevelAgainAtFullSpeed) {
  Json start = play("level1", "", 1);
  Json dump = play("level1", "0 down D\n60 tap Escape\n80 click Restart\n", 82);
  EXPECT_EQ(dump["scene"]["name"], "level1");
  EXPECT_EQ(dumpedObject(dump, kMenu)["active"], false);
  EXPECT_EQ(dumpedObject(dump, kOverlay)["active"], true);
  EXPECT_NEAR(float(dumpedObject(dump, kPlayer)["position"][0]), float(dumpedObject(start, kPlayer)["position"][0]), 0.2);
  EXPECT_EQ(dumpedObject(dump, "Information")["components"]["Information"]["MyTime"], 0);
}

TEST_F(PauseRun, ExitGoesToTheMenuScene) {
  Json dump = play("level1", "60 tap Escape\n80 click Exit\n", 82);
  EXPECT_EQ(dump["scene"]["name"], "Main Scene");
}

// Every level scene of the build list carries the HUD and the controls that
// other parts of the game look up by name.
TEST_F(PauseRun, EveryLevelHasTheHudAndTheControls) {
  const std::filesystem::path scenes = std::filesystem::path(WF_TEST_DATA) / "../../assets/scenes";
  std::ifstream in(scenes / "build.json");
  const Json build = Json::parse(in);
  int levels = 0;
  for (const std::string scene : build["scenes"]) {
    // Names in the build list without a scene file are skipped, not failed.
    if (!scene.starts_with("level") || !std::filesystem::exists(scenes / (scene + ".json"))) continue;
    ++levels;
    Json dump = play(scene, "", 2);
    for (const char* path : {"Information/THeart", "Information/IHeart", "Information/TWishorb", "Information/IWishorb",
                             "Information/TCoins", "Information/TTime", "Information/Lose Menu/Continue",
                             "Information/Pause Menu", "Information/Load", "Information/Load/Tload",
                             "Touch/Touch Overlay/DPad", "Touch/Touch Overlay/Pause-Button"})
      EXPECT_FALSE(dumpedObject(dump, path).is_null()) << scene << ": " << path;
    EXPECT_EQ(dumpedObject(dump, "Touch/Touch Overlay/DPad")["components"]["DPad"]["IsDefault"], true) << scene;
    // Up and down only where the fighter flies.
    const bool flies = dumpedObject(dump, "Config")["components"]["Config"]["IsFly"];
    // IsFly in the scene's own Config decides the expected value, so both kinds of level go
    // through the same check.
    EXPECT_EQ(dumpedObject(dump, "Touch/Touch Overlay/DPad/Up")["active"], flies) << scene;
    EXPECT_EQ(dumpedObject(dump, "Touch/Touch Overlay/DPad")["components"]["DPad"]["UpDown"], flies) << scene;
  }
  // Without this, a wrong path or an empty list would let the test pass without playing a level.
  EXPECT_GE(levels, 2);
}

}  // namespace
}  // namespace wf::test
