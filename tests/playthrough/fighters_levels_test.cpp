// Play-throughs of the fighters' levels in the headless runner: each level
// from its start through its portal, and a fighter that engages a player
// standing in its zone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Runs levels from input scripts and compares dumps taken at different frames. The parameterized
// test takes its starting roster from a one-frame run and checks the end of the full run against
// it. The level 4 test chains three runs through one preferences file, so the clearing has to come
// before the menu runs that depend on it. The level 2 test takes two dumps of one script and
// explains the health lost between them by the fighter's combo.
Json play(const std::string& scene, const std::string& input, int frames, const TempDir& dir) {
  return runDumped("--scene " + scene + " --frames " + std::to_string(frames) + " --input " + dataScript(input), dir);
}


// One row of the table at the foot of the suite: which scene to run, with which script and for how
// long, and what must hold at the end. Frames and script belong together, so a changed script
// usually needs its frame count looked at again.
struct LevelRun {
  const char* scene;
  const char* input;
  int frames;
  // Checked against the number of objects carrying WitEnemys in the first frame; 0 is a valid
  // value and means that the level must have none.
  size_t fighters;
  PlanClaims claims;
};

// GoogleTest finds this operator through the type's namespace and prints the scene for a failing
// row; without it the row would be printed as raw bytes.
std::ostream& operator<<(std::ostream& os, const LevelRun& r) { return os << r.scene; }

class ScriptedRun : public ::testing::TestWithParam<LevelRun> {};

TEST_P(ScriptedRun, FightsItsWayThroughTakingTheSevenOrbsAndClearsTheLevelWithThreeStars) {
  const LevelRun& r = GetParam();
  TempDir dir;
  // One frame is enough to list the fighters by path and to note where the exit stands, before
  // play changes the scene.
  Json start = play(r.scene, r.input, 1, dir);
  std::vector<std::string> fighters;
  for (const auto& o : start["objects"])
    if (o["components"].contains("WitEnemys")) fighters.push_back(o["path"]);
  EXPECT_EQ(fighters.size(), r.fighters);
  // The build index is both the key of the stored stars and the base of the next level: with an
  // index of 2, prefs "2" must be 3 and prefs "level" must be 3.
  int level = start["scene"]["buildIndex"];

  Json end = play(r.scene, r.input, r.frames, dir);
  // With no fighters in the level this loop checks nothing, and the size check above carries the
  // claim alone.
  for (const auto& f : fighters) EXPECT_TRUE(dumpedObject(end, f).is_null()) << f << " was beaten and removed";
  EXPECT_EQ(dumpedObject(end, "Information/TWishorb")["components"]["UIText"]["text"], "07");
  const Json& portal = dumpedObject(end, "hole(Clone)");
  ASSERT_FALSE(portal.is_null()) << "the seventh orb opened the portal";
  EXPECT_NEAR(float(portal["position"][0]), float(dumpedObject(start, "exit")["position"][0]), 1e-3);
  EXPECT_EQ(dumpedObject(end, "Information/LevelCleared")["active"], true);
  EXPECT_EQ(end["prefs"][std::to_string(level)], 3) << "three stars: no heart was lost";
  EXPECT_EQ(end["prefs"]["level"], level + 1);
  expectClaimsKept(start, end, r.claims);
}

// The lambda at the end names each case after its scene. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a second row for the same scene would need another
// naming rule.
INSTANTIATE_TEST_SUITE_P(Levels, ScriptedRun,
                         ::testing::Values(LevelRun{"level2", "level2_start_to_portal.input", 3530, 2, {"03", "07", 12}},
                                           LevelRun{"level3", "level3_start_to_portal.input", 5200, 3, {"03", "07", 14}},
                                           LevelRun{"level4", "level4_start_to_portal.input", 4330, 0, {"03", "07", 15}},
                                           LevelRun{"level11", "level11_start_to_portal.input", 4100, 0, {"03", "07", 15}},
                                           LevelRun{"level12", "level12_start_to_portal.input", 4660, 0, {"04", "07", 17}}),
                         [](const auto& info) { return std::string(info.param.scene); });

// Level 4 cleared from a fresh store: its portal leads on to level 5, and the
// menu's level list opens level 5 (lit as the one to play next) and no further.
TEST(Level4, ClearedItLeadsToLevel5WhichTheMenusLevelListThenOpens) {
  TempDir dir;
  // All three runs are given this same store, which is how the menu learns that level 4 was
  // cleared. It lies in the temporary directory, so dir must outlive the runs.
  const std::string prefs = " --prefs '" + (dir.path() / "prefs.db").string() + "'";
  Json cleared = runDumped("--scene level4 --frames 4330 --input " + dataScript("level4_start_to_portal.input") + prefs, dir);
  EXPECT_EQ(dumpedObject(cleared, "hole(Clone)")["components"]["hole"]["scene"], "level5");
  EXPECT_EQ(cleared["prefs"]["level"], 5);

  // Writes a two-click script, Play at frame 1 and the level's button at frame 40, and runs it to
  // frame 200. No scene is passed, so the run begins where the runner starts by default.
  const auto menu = [&](const std::string& button) {
    const std::string input = dir.write("menu.input", "1 click Play\n40 click " + button + "\n").string();
    return runDumped("--frames 200 --input '" + input + "'" + prefs, dir);
  };
  Json list = menu("Button6");
  EXPECT_EQ(list["scene"]["name"], "Main Scene") << "level 6 stays shut";
  EXPECT_EQ(menu("Button5")["scene"]["name"], "level5");
}

TEST(Level2, TheFirstFighterEngagesAPlayerStandingInItsZoneAndEachStrikeCostsItsDamage) {
  TempDir dir;
  // Health when the player has just stopped in the zone, and a while later.
  Json before = play("level2", "level2_stand_in_the_zone.input", 900, dir);
  int health = dumpedObject(before, "Nova(Clone)/Player")["components"]["HealthManager"]["currentHealth"];
  // The first fighter of the level: the placed enemy with the fighter's behaviour nearest the start.
  std::string name;
  // Starts beyond any x in the level, so the first fighter found replaces it; on a tie the earlier
  // one is kept, as the comparison is strict.
  float nearest = 1e9f;
  for (const auto& o : before["objects"])
    if (o["components"].contains("WitEnemys") && float(o["position"][0]) < nearest) {
      nearest = o["position"][0];
      name = o["path"];
    }
  // If no fighter was found, name is still empty here, and the assertion below ends the test
  // before its fields are read.
  const Json& vesk = dumpedObject(before, name);
  ASSERT_FALSE(vesk.is_null());
  std::vector<int> dames = vesk["components"]["WitEnemys"]["DAMES"];
  int combo = vesk["components"]["WitEnemys"]["AttackCombat"];

  Json after = play("level2", "level2_stand_in_the_zone.input", 1230, dir);
  int lost = health - int(dumpedObject(after, "Nova(Clone)/Player")["components"]["HealthManager"]["currentHealth"]);
  // The strikes so far are the combo from its start: 1, 2, ..., AttackCombat, 1, ...
  std::vector<int> sums;
  // Builds the running totals of the repeating combo. With DAMES 10, 20, 30 and a combo of 3 they
  // are 10, 30, 60, 70, 90, 120 and so on, up to the first total of 1000 or more. The combo must
  // be at least 1 and no longer than DAMES, and its damage must add up to more than zero, or the
  // loop would not end.
  for (int i = 0, total = 0; total < 1000; ++i) sums.push_back(total += dames[size_t(i % combo)]);
  // The loss has to equal one of the totals exactly, so damage from another source would usually
  // show up as a number between two of them.
  EXPECT_THAT(sums, ::testing::Contains(lost));
  EXPECT_GE(lost, dames[0] + dames[1] + dames[2]) << "a whole combo landed";

  const Json& fighter = dumpedObject(after, name);
  const Json& player = dumpedObject(after, "Nova(Clone)/Player");
  EXPECT_LT(std::abs(float(fighter["position"][0]) - float(player["position"][0])), 0.7f) << "it came to the player";
  EXPECT_NEAR(float(fighter["position"][1]), float(player["position"][1]), 0.06f) << "and down to its level";
  int punches = 0;
  // Matching the object as well as the clip keeps the punches of other fighters out of the count.
  for (const auto& s : after["sounds"]) punches += s["clip"] == "fighter_punch" && s["object"] == name;
  EXPECT_GE(punches, 3);
}

}  // namespace
}  // namespace wf::test
