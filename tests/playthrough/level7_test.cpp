// The caves of level7 played in the headless runner from the start to the
// level-cleared panel, past every exploding kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(int frames, const TempDir& dir) {
  return runDumped("--scene level7 --frames " + std::to_string(frames) + " --input " +
                       dataScript("level7_start_to_portal.input"),
                   dir);
}

int played(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

TEST(Level7, PlayedFromItsStartToItsPortalPastBombsMinesTheRainAndTheSwifts) {
  TempDir dir;
  // The seventh orb opens the portal at the exit; the panel is up by frame 3120.
  Json start = play(1, dir);
  Json cleared = play(3130, dir);
  expectClaimsKept(start, cleared, {"03", "07", 11});
  EXPECT_EQ(cleared["prefs"]["7"], 3) << "three stars: no heart was lost";
  EXPECT_EQ(cleared["prefs"]["level"], 8);
  EXPECT_EQ(dumpedObject(cleared, "Information/LevelCleared")["active"], true);
  const Json& portal = dumpedObject(cleared, "hole(Clone)");
  ASSERT_FALSE(portal.is_null()) << "the seventh orb opened the portal";
  EXPECT_EQ(portal["position"][0], dumpedObject(cleared, "exit")["position"][0]);
  // On the way every kind went off near her: bombs, the swifts, and the
  // mines she ran over and left before they blew.
  EXPECT_GE(played(cleared, "bomb_blast"), 1);
  EXPECT_GE(played(cleared, "bird_blast"), 1);
  EXPECT_GE(played(cleared, "mine_blast"), 1);
  EXPECT_GE(played(cleared, "bomb_throw"), 1);
}

}  // namespace
}  // namespace wf::test
