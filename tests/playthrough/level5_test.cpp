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
  Json dump = play(5650, dir);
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

}  // namespace
}  // namespace wf::test
