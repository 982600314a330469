// The lose menu's "Continue" from the command line, on the headless ad doubles:
// a fighter who keeps running into a killing floor loses every heart, and
// the rewarded video brings them back as often as the level allows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/GameDump.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Ground to the left of x 2, a killing floor from 4 to 8 (the fighter's feet
// reach it about half a second after the start), the camera's ads allowing
// `revivals`, and the level's HUD with its lose menu.
std::string pitLevel(int revivals) {
  return R"({"name": "pit level", "objects": [
    {"name": "Config", "components": [{"type": "Config", "Character": ["Nova"], "IsFly": false}]},
    {"name": "sp0", "position": [0, 0.05]},
    {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [-4, -1],
     "components": [{"type": "BoxCollider", "size": [16, 2]}]},
    {"name": "pit", "layer": "DeadZone", "position": [6, -1], "components": [{"type": "BoxCollider", "size": [4, 2]}]},
    {"name": "Main Camera", "tag": "MainCamera",
     "components": [{"type": "Camera"}, {"type": "ADS", "NumberRevival": )" +
         std::to_string(revivals) + R"(}]},
    {"template": "LevelHUD"}, {"template": "SoundEffects"}, {"template": "LifeEffect"}]})";
}

const char* kContinue = "Information/Lose Menu/Continue";

// D stays down all run: each revival walks straight back into the floor.
// Three hearts are gone by frame 540 at the latest (each death waits up to
// 2 s for its interstitial); each video revival is lost again within 4 s.
std::string clicks(int count) {
  std::string script = "0 down D\n";
  for (int i = 0; i < count; ++i) script += std::to_string(660 + 300 * i) + " click " + kContinue + "\n";
  return script;
}

class RevivalRun : public ::testing::Test {
 protected:
  Json run(int allowed, int clicked, int frames, const std::string& ads = "ready-finished") {
    auto scene = dir.write("pit.json", pitLevel(allowed));
    auto input = dir.write("pit.input", clicks(clicked));
    return runDumped("--scene '" + scene.string() + "' --frames " + std::to_string(frames) + " --input '" +
                         input.string() + "' --ads " + ads,
                     dir);
  }
  static const Json& player(const Json& dump) { return dumpedObject(dump, "Nova(Clone)/Player"); }
  static bool loseMenuShown(const Json& dump) { return dumpedObject(dump, "Information/Lose Menu")["active"]; }
  static bool continueShown(const Json& dump) { return dumpedObject(dump, kContinue)["activeInHierarchy"]; }
  static int revivalsUsed(const Json& dump) { return dumpedObject(dump, "Main Camera")["components"]["ADS"]["CountRevival"]; }
  static std::string hearts(const Json& dump) {
    return dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"];
  }
  TempDir dir;
};

TEST_F(RevivalRun, ContinueRevivesOncePerAllowedRevivalThenStaysHidden) {
  for (int allowed : {1, 2}) {
    SCOPED_TRACE(std::to_string(allowed) + " revivals allowed");
    for (int used = 0; used <= allowed; ++used) {
      SCOPED_TRACE(std::to_string(used) + " used");
      // All hearts gone again, in the lose menu.
      Json lost = run(allowed, used, 640 + 300 * used);
      ASSERT_TRUE(loseMenuShown(lost));
      EXPECT_EQ(player(lost)["activeInHierarchy"], false);
      EXPECT_EQ(hearts(lost), "00");
      EXPECT_EQ(revivalsUsed(lost), used);
      EXPECT_EQ(continueShown(lost), used < allowed);
      if (used == allowed) break;
      // Just after the click: back at the start with one heart, the menu gone.
      Json revived = run(allowed, used + 1, 664 + 300 * used);
      EXPECT_FALSE(loseMenuShown(revived));
      EXPECT_EQ(player(revived)["activeInHierarchy"], true);
      EXPECT_LT(float(player(revived)["position"][0]), 1.f);
      EXPECT_EQ(player(revived)["components"]["HealthManager"]["currentHealth"],
                player(revived)["components"]["HealthManager"]["totalHealth"]);
      EXPECT_EQ(hearts(revived), "01");
      EXPECT_EQ(revivalsUsed(revived), used + 1);
    }
  }
}

TEST_F(RevivalRun, ASkippedVideoLeavesTheFighterDeadAndContinueOffered) {
  Json j = run(1, 1, 720, "ready-skipped");
  EXPECT_TRUE(loseMenuShown(j));
  EXPECT_TRUE(continueShown(j));
  EXPECT_EQ(player(j)["activeInHierarchy"], false);
  EXPECT_EQ(hearts(j), "00");
  EXPECT_EQ(revivalsUsed(j), 0);
}

}  // namespace
}  // namespace wf::test
