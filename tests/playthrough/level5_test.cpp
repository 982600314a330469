// A play-through of level 5 in the headless runner: through the mountain pass
// and its brawlers to the dragon, whose defeat opens the way out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(int frames, const TempDir& dir) {
  return runDumped("--scene level5 --frames " + std::to_string(frames) + " --input " +
                       dataScript("level5_to_the_dragon.input"), dir);
}

const Json* find(const Json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(Level5, ThroughThePassTheDragonFallsAndItsPortalOpens) {
  TempDir dir;
  Json start = play(1, dir);
  Json dump = play(5800, dir);
  expectClaimsKept(start, dump, {"03", "00", 16});
  EXPECT_EQ(find(dump, "DragonBoss"), nullptr) << "the dragon is defeated and gone";
  EXPECT_EQ(find(dump, "Doors"), nullptr) << "its barrier went with it";
  ASSERT_NE(find(dump, "hole(Clone)"), nullptr) << "the dragon's defeat opens the exit portal";
  // Through the portal: the level is cleared with three stars and the next one is open.
  EXPECT_EQ(dump["prefs"]["5"], 3) << "cleared without losing a heart";
  EXPECT_EQ(dump["prefs"]["level"], 6);
  const Json* cleared = find(dump, "LevelCleared");
  ASSERT_NE(cleared, nullptr);
  EXPECT_EQ((*cleared)["activeInHierarchy"], true);
  int explosions = 0;
  for (const auto& s : dump["sounds"]) explosions += s["clip"] == "explosion";
  EXPECT_GE(explosions, 3) << "it dived and crashed again and again";
}

// A death just past a checkpoint brings her back at that checkpoint, not at
// the start of the pass: at the second over the second pit, at the third at
// the dragon's gate.
struct Revival {
  int frames;       // a moment after the revival, in the script
  float x;          // the checkpoint's
  int hearts;
  int checkpoints;  // the chimes so far
};

class Level5Revival : public ::testing::TestWithParam<Revival> {};

TEST_P(Level5Revival, ADeathPastACheckpointRevivesThere) {
  const Revival& r = GetParam();
  TempDir dir;
  Json dump = runDumped("--scene level5 --frames " + std::to_string(r.frames) + " --input " +
                            dataScript("level5_checkpoints.input"), dir);
  const Json* player = find(dump, "Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NEAR((*player)["position"][0].get<float>(), r.x, 0.05);
  EXPECT_EQ((*player)["activeInHierarchy"], true);
  EXPECT_EQ((*find(dump, "THeart"))["components"]["UIText"]["text"], "0" + std::to_string(r.hearts));
  int chimes = 0;
  for (const auto& s : dump["sounds"]) chimes += s["clip"] == "checkpoint";
  EXPECT_EQ(chimes, r.checkpoints) << "each checkpoint chimes once, and not again on the revival";
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, Level5Revival,
                         ::testing::Values(Revival{3124, 67.9f, 2, 2}, Revival{4321, 101.9f, 1, 3}),
                         [](const auto& info) { return "Checkpoint" + std::to_string(info.index + 2); });

}  // namespace
}  // namespace wf::test
