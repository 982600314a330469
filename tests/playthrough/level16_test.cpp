// Play-throughs of level 16 in the headless runner: through the factory's
// turrets and gunners to the foundry overseer, whose defeat opens the way out;
// and a careless run that the overseer's hall ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Runs two level16 scripts and reads the outcome from the dumps. The winning script is sampled at
// frame 1, at 9000 while the overseer still stands, and at 10540 once it is gone and the level is
// stored as cleared. The careless one is sampled at 4340, after a revival, and at 7500, on the
// lose menu. The overseer function serves both: a pointer while the boss exists, null afterwards.
Json play(const std::string& script, int frames, const TempDir& dir) {
  return runDumped("--scene level16 --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

// Counts over the whole run up to the dumped frame, so a sound made early in the level still
// counts at its end.
int heard(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

// Finds the boss by its component, whatever its name. The pointer leads into dump, so dump must be
// kept in a variable for as long as the result is used; a temporary would leave it dangling.
const Json* overseer(const Json& dump) {
  for (const auto& o : dump["objects"])
    if (o["components"].contains("BossPC")) return &o;
  return nullptr;
}

TEST(Level16, ThroughTheWorksTheOverseerFallsAndItsPortalOpens) {
  TempDir dir;
  Json start = play("level16_start_to_portal.input", 1, dir);
  // Proves that the fight is under way: more than 30 kills are counted and the overseer is still
  // there. The frame must stay between those two points if the script changes.
  Json fight = play("level16_start_to_portal.input", 9000, dir);
  const Json* boss = overseer(fight);
  ASSERT_NE(boss, nullptr) << "still fighting";
  EXPECT_GT(int((*boss)["components"]["BossPC"]["CountKillEnemys"]), 30);
  EXPECT_EQ(dumpedObject(fight, "Information/Boss Bar/Name")["components"]["UIText"]["text"], "Foundry Overseer");

  Json dump = play("level16_start_to_portal.input", 10540, dir);
  // The start dump is the baseline for these claims, so both runs must use the same script and
  // scene.
  expectClaimsKept(start, dump, {"03", "00", 14});
  EXPECT_EQ(overseer(dump), nullptr) << "the overseer broke up and is gone";
  EXPECT_FALSE(dumpedObject(dump, "hole(Clone)").is_null()) << "its defeat opens the exit portal";
  EXPECT_EQ(dump["prefs"]["16"], 3) << "cleared without losing a heart";
  EXPECT_EQ(dump["prefs"]["level"], 17);
  EXPECT_EQ(dumpedObject(dump, "Information/LevelCleared")["activeInHierarchy"], true);
  EXPECT_GE(heard(dump, "turret_explosion"), 2) << "both turrets wrecked";
  EXPECT_GE(heard(dump, "eyebot_blast"), 50);
  EXPECT_EQ(heard(dump, "overseer_down"), 1);
}

TEST(Level16, ACarelessRunReachesTheHallButTheOverseerEndsItOnTheLoseMenu) {
  TempDir dir;
  Json dump = play("level16_careless.input", 7500, dir);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "00");
  EXPECT_EQ(dumpedObject(dump, "Information/Lose Menu")["activeInHierarchy"], true);
  const Json* boss = overseer(dump);
  ASSERT_NE(boss, nullptr) << "the overseer stands";
  // A count of exactly 0 shows that holding on carelessly does not wear the overseer down at all.
  EXPECT_EQ(int((*boss)["components"]["BossPC"]["CountKillEnemys"]), 0);
  EXPECT_GT(float(dumpedObject(dump, "Nova(Clone)/Player")["position"][0]), 160.4f) << "she fell in the overseer's hall";
  EXPECT_EQ(heard(dump, "checkpoint"), 4) << "each checkpoint chimes once, and not again on a revival";
}

TEST(Level16, ALifeLostInTheHallStartsAgainAtTheCheckpointBeforeIt) {
  TempDir dir;
  Json dump = play("level16_careless.input", 4340, dir);
  const Json& nova = dumpedObject(dump, "Nova(Clone)/Player");
  // Accepts x from 148.6 to 149.2, more than 11 short of the 160.4 that marks the hall in the test
  // above, so a revival inside the hall would fail.
  EXPECT_NEAR(float(nova["position"][0]), 148.9f, 0.3f) << "the gallery's checkpoint";
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "01");
  EXPECT_EQ(nova["components"]["HealthManager"]["currentHealth"], 1000);
}

}  // namespace
}  // namespace wf::test
