// The shooters' test ground played in the headless runner: each kind met
// alone, then together, then the turret, each beaten by the J combo.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// One run serves all the checks: they read the single dump of frame 1800, so a walker's defeat
// shows as its absence, while the turret's shows in flags on an object that is still there.
TEST(ShootersGround, TheFighterBeatsEachShooterAloneThenThePairAndWrecksTheTurret) {
  TempDir dir;
  const std::string scene = std::string(WF_TEST_DATA) + "/../../assets/scenes/test/shooters.json";
  Json dump = runDumped("--scene '" + scene + "' --frames 1800 --input " + dataScript("shooters_to_the_turret.input"), dir);
  for (const char* walker : {"enemy_1", "enemy_2", "enemy_3", "enemy_4"})
    EXPECT_TRUE(dumpedObject(dump, walker).is_null()) << walker << " fell and its death removed it";
  // The turret outlasts its defeat in the scene, so it must be found before its components are
  // read; the ASSERT ends the test here rather than index a null object.
  const Json& turret = dumpedObject(dump, "enemy_5");
  ASSERT_FALSE(turret.is_null());
  EXPECT_EQ(turret["components"]["EnemysHealth"]["IsDead"], true);
  EXPECT_EQ(turret["components"]["Turret"]["isDead"], true);
  EXPECT_EQ(dumpedObject(dump, "enemy_5/gun turret")["components"]["gunturret"]["IsActive"], false);

  // A set, since it only matters that a clip started at least once, not how often.
  std::set<std::string> heard;
  for (const auto& s : dump["sounds"]) heard.insert(s["clip"]);
  for (const char* clip : {"gunner_shot", "gunner_beam", "gunner_death", "shooter_shot", "shooter_death",
                           "turret_fire_loop", "turret_explosion"})
    EXPECT_TRUE(heard.count(clip)) << clip;
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "03") << "no heart lost";
  // Hits must have landed without costing a heart: the run fails if her health ends at 1000 or
  // more, even with each shooter beaten.
  const Json& nova = dumpedObject(dump, "Nova(Clone)/Player");
  EXPECT_LT(int(nova["components"]["HealthManager"]["currentHealth"]), 1000) << "they fought back";
}

}  // namespace
}  // namespace wf::test
