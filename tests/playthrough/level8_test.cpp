// A play-through of level 8 in the headless runner: the sunken grotto's
// hazards passed as a careful player passes them, its lurkers, and the seventh
// orb's portal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(int frames, const TempDir& dir) {
  return runDumped("--scene level8 --frames " + std::to_string(frames) + " --input " +
                       dataScript("level8_start_to_portal.input"), dir);
}

int timesPlayed(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

TEST(Level8, PastTheHazardsAndTheLurkersTheSeventhOrbOpensThePortalAndTheLevelIsCleared) {
  TempDir dir;
  Json start = play(1, dir);
  // Her ride on the rock ferry over the acid basin: it holds her, and she is not hurt.
  Json riding = play(550, dir);
  const Json& rider = dumpedObject(riding, "ferry/Player");
  ASSERT_FALSE(rider.is_null()) << "she rides the ferry";
  EXPECT_NEAR(float(rider["position"][1]), -2.08f, 0.05f) << "standing on it, over the acid";

  Json end = play(4960, dir);
  expectClaimsKept(start, end, {"03", "07", 7});
  EXPECT_TRUE(dumpedObject(end, "enemy_2/Dripper").is_null()) << "the drop creature was beaten";
  for (const char* drop : {"enemy_2/drops/Drop 1", "enemy_2/drops/Drop 2", "enemy_2/drops/Drop 3"})
    EXPECT_TRUE(dumpedObject(end, drop).is_null()) << drop << " went with it";
  EXPECT_TRUE(dumpedObject(end, "enemy_3/Lurker").is_null()) << "the first lurker was brought down and beaten";
  EXPECT_GE(timesPlayed(end, "lurker_death"), 1);
  const Json& portal = dumpedObject(end, "hole(Clone)");
  ASSERT_FALSE(portal.is_null()) << "the seventh orb opened the portal";
  EXPECT_NEAR(float(portal["position"][0]), float(dumpedObject(start, "exit")["position"][0]), 1e-3);
  EXPECT_EQ(dumpedObject(end, "Information/LevelCleared")["active"], true);
  EXPECT_EQ(end["prefs"]["8"], 3) << "three stars: no heart was lost";
  EXPECT_EQ(end["prefs"]["level"], 9);
  // Every hazard warned before it hurt, and was met.
  for (const char* clip : {"jet_hiss", "jet_roar", "laser_charge", "laser_burn", "tentacle_rise", "drop_burst"})
    EXPECT_GT(timesPlayed(end, clip), 0) << clip;
}

}  // namespace
}  // namespace wf::test
