// Play-throughs of level1 in the headless runner, as a player would play it, and
// of the flying level13 to its portal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using Json = nlohmann::json;

Json play(const std::string& input, int frames, const TempDir& dir, const std::string& scene = "level1") {
  return runDumped("--scene " + scene + " --frames " + std::to_string(frames) + " --input " + dataScript(input), dir);
}


TEST(Level1, TheJComboBeatsTheFirstSlimeAndShotsTheFirstGruntAndBothPay) {
  TempDir dir;
  Json dump = play("level1_combo_and_shots.input", 450, dir);
  const Json& slime = dumpedObject(dump, "enemy_1")["components"]["EnmitysHealth"];
  EXPECT_EQ(slime["Isdead"], true);
  int coins = dump["prefs"]["Coins"];
  EXPECT_GE(coins, int(slime["MinCoins"]));
  EXPECT_LT(coins, int(slime["MaxCoins"]));
  std::vector<std::string> strikes;
  for (const auto& s : dump["sounds"])
    if (std::string(s["clip"]).rfind("strike", 0) == 0 && strikes.size() < 3) {
      strikes.push_back(s["clip"]);
      EXPECT_EQ(s["channel"], 0);
      EXPECT_EQ(s["object"], "Nova(Clone)/Player");
    }
  EXPECT_THAT(strikes, ElementsAre("strike1", "strike2", "strike3"));

  // By then the grunt has died and its death animation has removed it.
  const Json& grunt = dumpedObject(dump, "enemy_2")["components"]["EnmitysHealth"];
  ASSERT_FALSE(grunt.is_null());
  Json later = play("level1_combo_and_shots.input", 700, dir);
  EXPECT_TRUE(dumpedObject(later, "enemy_2").is_null());
  int more = int(later["prefs"]["Coins"]) - coins;
  EXPECT_GE(more, int(grunt["MinCoins"]));
  EXPECT_LT(more, int(grunt["MaxCoins"]));
  int shots = 0;
  for (const auto& s : later["sounds"]) shots += s["clip"] == "energy_shot";
  EXPECT_GE(shots, 2);
}

TEST(Level1, APitTakesAHeartAndThePlayerComesBackAtTheStart) {
  TempDir dir;
  Json dump = play("level1_into_the_pit.input", 800, dir);
  const Json& player = dumpedObject(dump, "Nova(Clone)/Player");
  EXPECT_EQ(player["activeInHierarchy"], true);
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "02");
  EXPECT_EQ(player["components"]["HealthManager"]["currentHealth"], 1000);
  EXPECT_LT(float(player["position"][0]), 0);  // back from the pit, near the start
  int deaths = 0;
  for (const auto& s : dump["sounds"]) deaths += s["clip"] == "death";
  EXPECT_EQ(deaths, 1);
}

TEST(Level1, PlayedFromItsStartToItsPortalItStoresTheStarsAndOpensLevel2) {
  TempDir dir;
  // The panel is up a second after the portal; the next-level choice is clicked at frame 2801.
  Json start = play("level1_start_to_portal.input", 1, dir);
  Json cleared = play("level1_start_to_portal.input", 2794, dir);
  expectClaimsKept(start, cleared, {"05", "07", 6});
  EXPECT_EQ(cleared["prefs"]["1"], 3) << "three stars: no heart was lost";
  EXPECT_EQ(cleared["prefs"]["level"], 2);
  EXPECT_EQ(dumpedObject(cleared, "Information/LevelCleared")["active"], true);
  EXPECT_EQ(dumpedObject(cleared, "Information/TWishorb")["components"]["UIText"]["text"], "07");
  const Json& portal = dumpedObject(cleared, "hole(Clone)");
  ASSERT_FALSE(portal.is_null()) << "the seventh orb opened the portal";
  EXPECT_EQ(portal["components"]["hole"]["scene"], "level2");
  int orbSounds = 0;
  for (const auto& s : cleared["sounds"]) orbSounds += s["clip"] == "orb";
  EXPECT_EQ(orbSounds, 7);

  // Next level: the panel closes, the loading overlay runs, and the next level there is loads.
  Json next = play("level1_start_to_portal.input", 2801 + 150, dir);
  EXPECT_EQ(next["scene"]["name"], "level2");
  EXPECT_EQ(next["prefs"]["level"], 2);
}

TEST(Level13, FlownFromItsStartToItsPortalItStoresTheStarsAndTheNextLevel) {
  TempDir dir;
  Json start = play("level13_start_to_portal.input", 1, dir, "level13");
  Json cleared = play("level13_start_to_portal.input", 1498, dir, "level13");
  expectClaimsKept(start, cleared, {"03", "07", 6});
  EXPECT_EQ(cleared["prefs"]["13"], 3);
  EXPECT_EQ(cleared["prefs"]["level"], 14);
  EXPECT_EQ(dumpedObject(cleared, "Information/LevelCleared")["active"], true);
  const Json& portal = dumpedObject(cleared, "hole(Clone)");
  ASSERT_FALSE(portal.is_null());
  EXPECT_EQ(portal["position"][0], dumpedObject(cleared, "exit")["position"][0]) << "the portal opens at the exit";

  // The sky fights back at a careless flyer: two kamikaze swifts and three wasps (the two that
  // carry orbs among them) blow up on her, 30 each; a fourth wasp bursts on her in the portal.
  int blasts = 0, bursts = 0;
  for (const auto& s : cleared["sounds"]) {
    blasts += s["clip"] == "bird_blast";
    bursts += s["clip"] == "wasp_burst";
  }
  EXPECT_EQ(blasts, 2);
  EXPECT_EQ(bursts, 4);
  EXPECT_EQ(dumpedObject(cleared, "Nova(Clone)/Player")["components"]["HealthManager"]["currentHealth"], 1000 - 5 * 30);
}

}  // namespace
}  // namespace wf::test

