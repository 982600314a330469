// A play-through of level 19 in the headless runner: up through the storm
// citadel's garrison to the storm mage and her disciple, whose defeat as one
// group opens the way out; and a careless run that never gets there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Runs a winning and a careless script through level19 and checks the final dumps. Objects are
// looked up by bare name through find, and sounds are counted by played. The winning run must end
// with the Storm Pair and its Lock Ground gone and a portal in their place; the careless one must
// end with the pair still there and the lose menu showing.
Json play(const std::string& script, int frames, const TempDir& dir) {
  return runDumped("--scene level19 --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

// Returns the first object with this name, wherever it sits in the hierarchy, so a name that
// occurs twice gives whichever is listed first. The pointer is valid only while dump lives.
const Json* find(const Json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

// Adds 1 for a matching entry and 0 otherwise, over all the sounds in the dump.
int played(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

TEST(Level19, UpThroughTheCitadelTheStormPairFallsAndItsPortalOpens) {
  TempDir dir;
  Json start = play("level19_start_to_portal.input", 1, dir);
  Json dump = play("level19_start_to_portal.input", 8600, dir);
  expectClaimsKept(start, dump, {"03", "00", 17});
  EXPECT_EQ(find(dump, "Storm Pair"), nullptr) << "the group is beaten and gone";
  EXPECT_EQ(find(dump, "Lock Ground"), nullptr) << "and the closure of its arena with it";
  // Stops the test if there is no portal, as the stored stars and level checked next would then
  // mean little.
  ASSERT_NE(find(dump, "hole(Clone)"), nullptr);
  EXPECT_EQ(dump["prefs"]["19"], 3) << "cleared without losing a heart";
  EXPECT_EQ(dump["prefs"]["level"], 20);
  const Json* cleared = find(dump, "LevelCleared");
  ASSERT_NE(cleared, nullptr);
  // Being found is not enough: the panel is listed in the dump while hidden too, as the careless
  // run shows, so the flag must be read.
  EXPECT_EQ((*cleared)["activeInHierarchy"], true);
  EXPECT_GE(played(dump, "mage_cast"), 10) << "the mage called volley after volley";
  EXPECT_GE(played(dump, "bolt_ring"), 3) << "and her disciple ring after ring";
  EXPECT_GE(played(dump, "music_storm_citadel"), 1);
}

TEST(Level19, ACarelessRunThatOnlyHoldsRightStrikesAndJumpsThePitsLosesInTheArena) {
  TempDir dir;
  Json dump = play("level19_careless.input", 16000, dir);
  const Json* lose = find(dump, "Lose Menu");
  ASSERT_NE(lose, nullptr);
  EXPECT_EQ((*lose)["activeInHierarchy"], true) << "every heart lost";
  // The bare name is right here, because find compares names and not paths such as
  // "Nova(Clone)/Player".
  const Json* player = find(dump, "Player");
  ASSERT_NE(player, nullptr);
  // Index 0 is the x coordinate; the bound tells a defeat in the arena from one earlier in the
  // level.
  EXPECT_GT((*player)["position"][0].get<float>(), 114) << "it got as far as the pair's arena, and fell there";
  EXPECT_NE(find(dump, "Storm Pair"), nullptr) << "the pair still stands";
  EXPECT_EQ((*find(dump, "LevelCleared"))["activeInHierarchy"], false);
}

}  // namespace
}  // namespace wf::test
