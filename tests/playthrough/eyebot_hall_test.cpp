// The eyebot hall played in the headless runner: a careful fighter strikes
// down the overseer's fifty eyebots and leaves through its portal; a careless
// one, holding right and striking at nothing, is worn down to the lose menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {

namespace {

using Json = nlohmann::json;

// Plays scripted fights in the eyebot scene and judges them from the JSON dump a run leaves
// behind. The careful fight is run twice from one script, to frame 6400 and to frame 6760, so that
// the overseer is seen both standing and gone; this works only while the same input gives the same
// fight. The careless fight needs a single, longer run.
Json play(const std::string& script, int frames, const TempDir& dir) {
  const std::string scene = std::string(WF_TEST_DATA) + "/../../assets/scenes/test/eyebot.json";
  return runDumped("--scene '" + scene + "' --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

int heard(const Json& dump, const std::string& clip) {
  int n = 0;
  // The comparison is a bool, so a matching entry adds 1 and any other adds 0; a clip that was not
  // heard gives 0.
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

TEST(EyebotHall, ACarefulFighterStrikesDownFiftyEyebotsAndLeavesThroughThePortal) {
  TempDir dir;
  Json fight = play("eyebot_careful.input", 6400, dir);
  const Json& boss = dumpedObject(fight, "enemy_1");
  // The test must stop here if the overseer is missing, because indexing a null const Json by key
  // throws.
  ASSERT_FALSE(boss.is_null());
  EXPECT_GE(int(boss["components"]["BossPC"]["CountKillEnemys"]), 45) << "nearly there";
  EXPECT_EQ(dumpedObject(fight, "Information/Boss Bar/Fill").is_null(), false);

  // A fresh run from the first frame, not a continuation of fight, so the sound counts below also
  // take in the launches and blasts before frame 6400.
  Json dump = play("eyebot_careful.input", 6760, dir);
  EXPECT_TRUE(dumpedObject(dump, "enemy_1").is_null()) << "the overseer broke up";
  EXPECT_FALSE(dumpedObject(dump, "hole(Clone)").is_null());
  EXPECT_EQ(dumpedObject(dump, "Information/LevelCleared")["activeInHierarchy"], true);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "03") << "no heart lost";
  EXPECT_GE(heard(dump, "eyebot_launch"), 50);
  EXPECT_GE(heard(dump, "eyebot_blast"), 50);
  EXPECT_EQ(heard(dump, "overseer_down"), 1);
}

TEST(EyebotHall, ACarelessFighterIsWornDownByTheEyebotsAndTheThunder) {
  TempDir dir;
  Json dump = play("eyebot_careless.input", 8960, dir);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "00");
  EXPECT_EQ(dumpedObject(dump, "Information/Lose Menu")["activeInHierarchy"], true);
  const Json& boss = dumpedObject(dump, "enemy_1");
  ASSERT_FALSE(boss.is_null()) << "the overseer stands";
  EXPECT_LT(int(boss["components"]["BossPC"]["CountKillEnemys"]), 10);
  EXPECT_GT(heard(dump, "thunder_discharge"), 10);
}

}  // namespace
}  // namespace wf::test
