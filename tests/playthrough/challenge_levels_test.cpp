// Play-throughs of the levels with a kill-count challenge in the headless
// runner, from the start to the level-cleared panel: each holds the plan's
// claims, wins its challenge (the keeper and the whole encounter gone, its
// orb among the seven) and clears the level with three stars.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

struct LevelRun {
  const char* level;
  const char* script;
  int frames;
  const char* encounter;  // the challenge's object in the scene
  PlanClaims claims;
};

class ChallengeLevel : public ::testing::TestWithParam<LevelRun> {};

TEST_P(ChallengeLevel, FromTheStartThroughItsChallengeToTheLevelClearedPanel) {
  const LevelRun& r = GetParam();
  TempDir dir;
  auto play = [&](int frames) {
    return runDumped(std::string("--scene ") + r.level + " --frames " + std::to_string(frames) + " --input " +
                         dataScript(r.script), dir);
  };
  Json start = play(1);
  Json end = play(r.frames);
  ASSERT_FALSE(dumpedObject(start, r.encounter).is_null()) << "the challenge stands in the level";
  expectClaimsKept(start, end, r.claims);
  EXPECT_TRUE(dumpedObject(end, r.encounter).is_null()) << "the challenge was won and its encounter is gone";
  const Json& cleared = dumpedObject(end, "Information/LevelCleared");
  ASSERT_FALSE(cleared.is_null());
  EXPECT_EQ(cleared["activeInHierarchy"], true) << "the level-cleared panel";
  const std::string number = std::string(r.level).substr(5);
  EXPECT_EQ(end["prefs"][number], 3) << "three stars: no heart lost";
  EXPECT_EQ(end["prefs"]["level"], std::stoi(number) + 1) << "the next level is open";
}

INSTANTIATE_TEST_SUITE_P(Levels, ChallengeLevel,
                         ::testing::Values(LevelRun{"level6", "level6_start_to_portal.input", 6614, "hermit",
                                                    {"04", "07", 24}},
                                           LevelRun{"level9", "level9_start_to_portal.input", 4050, "oracle",
                                                    {"04", "07", 14}},
                                           LevelRun{"level15", "level15_start_to_portal.input", 6337, "witch",
                                                    {"04", "07", 16}}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace wf::test
