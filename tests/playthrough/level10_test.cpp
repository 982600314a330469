// Play-throughs of level 16 in the headless runner: through the factory's
// turrets and gunners to the foundry overseer, whose defeat opens the way out;
// and a careless run that the overseer's hall ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Runs two level10 scripts and reads the outcome from the dumps. The winning script is sampled at
// frame 1 for the starting state, at 3300 during the boss fight and at 3915 after it. The careless
// one is sampled at 2842, just after a revival, and at 4500, when the hearts are gone. The boss is
// found through heart, whose null result means that it has left the scene.
Json play(const std::string& script, int frames, const TempDir& dir) {
  return runDumped("--scene level10 --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

int heard(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

// The heart of shadow: the parent of the arena that carries HeartShadow.
const Json* heart(const Json& dump) {
  // The boss is found by its arena's component instead of by a fixed name, so renaming it in the
  // scene does not break the tests.
  for (const auto& o : dump["objects"])
    if (o["components"].contains("HeartShadow")) {
      // Falls back to the bare name when an object has no path entry.
      const std::string arena = o.value("path", o["name"].get<std::string>());
      // Cuts the last path segment off: "Boss/Arena" gives "Boss". Without a slash rfind returns
      // npos and substr keeps the whole string, so the object itself is looked up.
      const Json& boss = dumpedObject(dump, arena.substr(0, arena.rfind('/')));
      // A null lookup becomes nullptr, so callers have one test for a missing boss.
      return boss.is_null() ? nullptr : &boss;
    }
  return nullptr;
}

TEST(Level10, ThroughTheSanctumTheHeartOfShadowFallsAndItsPortalOpens) {
  TempDir dir;
  Json start = play("level10_start_to_portal.input", 1, dir);
  // The boss must be both present and already hurt here; if the script is changed, this frame has
  // to stay inside the fight.
  Json fight = play("level10_start_to_portal.input", 3300, dir);
  const Json* boss = heart(fight);
  ASSERT_NE(boss, nullptr) << "still fighting";
  EXPECT_LT(int((*boss)["components"]["EnemysHealth"]["CurrentHealth"]), 2600);
  EXPECT_EQ(dumpedObject(fight, "Information/Boss Bar/Name")["components"]["UIText"]["text"], "Heart of Shadow");

  Json dump = play("level10_start_to_portal.input", 3915, dir);
  // Compares the end with the one-frame dump, which is why that first run is needed.
  expectClaimsKept(start, dump, {"03", "00", 10});
  EXPECT_EQ(heart(dump), nullptr) << "the heart shattered and is gone";
  EXPECT_FALSE(dumpedObject(dump, "hole(Clone)").is_null()) << "its defeat opens the exit portal";
  EXPECT_EQ(dump["prefs"]["10"], 3) << "cleared without losing a heart";
  EXPECT_EQ(dump["prefs"]["level"], 11);
  EXPECT_EQ(dumpedObject(dump, "Information/LevelCleared")["activeInHierarchy"], true);
  EXPECT_GE(heard(dump, "shadow_rise"), 10);
  EXPECT_EQ(heard(dump, "heart_shatter"), 1);
}

TEST(Level10, ACarelessRunReachesTheHeartButItsCopiesEndItOnTheLoseMenu) {
  TempDir dir;
  Json dump = play("level10_careless.input", 4500, dir);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "00");
  EXPECT_EQ(dumpedObject(dump, "Information/Lose Menu")["activeInHierarchy"], true);
  const Json* boss = heart(dump);
  ASSERT_NE(boss, nullptr) << "the heart stands";
  // The boss must have health left, so the run was lost to a living heart and not to one that was
  // just breaking up.
  EXPECT_GT(int((*boss)["components"]["EnemysHealth"]["CurrentHealth"]), 0);
  EXPECT_GT(float(dumpedObject(dump, "Nova(Clone)/Player")["position"][0]), 133.9f) << "she fell in the heart's arena";
  EXPECT_EQ(heard(dump, "checkpoint"), 4) << "each checkpoint chimes once, and not again on a revival";
}

TEST(Level10, ALifeLostBeforeTheHeartStartsAgainAtTheCheckpointBeforeItsArena) {
  TempDir dir;
  Json dump = play("level10_careless.input", 2842, dir);
  const Json& nova = dumpedObject(dump, "Nova(Clone)/Player");
  // Accepts x from 128.6 to 129.2. That is about 5 short of the 133.9 which the test above uses as
  // the edge of the arena, so a revival inside the arena would fail.
  EXPECT_NEAR(float(nova["position"][0]), 128.9f, 0.3f) << "the last checkpoint";
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "01");
  EXPECT_EQ(nova["components"]["HealthManager"]["currentHealth"], 1000);
}

}  // namespace
}  // namespace wf::test
