// The shadow boss's ground played in the headless runner: a careful fighter
// strikes down each copy of her shadow as it rises and the heart between them,
// and leaves through its portal; a careless one, striking only at the heart
// with her back to the copies, is worn down to the lose menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(const std::string& script, int frames, const TempDir& dir) {
  const std::string scene = std::string(WF_TEST_DATA) + "/../../assets/scenes/test/shadow.json";
  return runDumped("--scene '" + scene + "' --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

int heard(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

TEST(ShadowGround, ACarefulFighterStrikesDownTheCopiesAndTheHeartAndLeavesThroughThePortal) {
  TempDir dir;
  Json dump = play("shadow_careful.input", 1500, dir);
  EXPECT_TRUE(dumpedObject(dump, "enemy_1").is_null()) << "the heart shattered";
  EXPECT_FALSE(dumpedObject(dump, "hole(Clone)").is_null());
  EXPECT_EQ(dumpedObject(dump, "Information/LevelCleared")["activeInHierarchy"], true);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "03") << "no heart lost";
  EXPECT_GE(heard(dump, "shadow_rise"), 10) << "copies kept rising";
  EXPECT_GE(heard(dump, "shadow_fade"), 8) << "and she struck them down";
  EXPECT_EQ(heard(dump, "heart_shatter"), 1);
}

TEST(ShadowGround, ACarelessFighterIsWornDownByTheCopiesBehindHer) {
  TempDir dir;
  Json dump = play("shadow_careless.input", 2000, dir);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "00");
  EXPECT_EQ(dumpedObject(dump, "Information/Lose Menu")["activeInHierarchy"], true);
  const Json& heart = dumpedObject(dump, "enemy_1");
  ASSERT_FALSE(heart.is_null()) << "the heart stands";
  EXPECT_GT(int(heart["components"]["EnemysHealth"]["CurrentHealth"]), 0);
}

}  // namespace
}  // namespace wf::test
