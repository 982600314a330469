// The volcano of level14 played in the headless runner from the start to the
// level-cleared panel: the walk, the chest, the ride over the lava with its
// barriers, the chase, and the raider beaten at its wall.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(int frames, const TempDir& dir) {
  return runDumped("--scene level14 --frames " + std::to_string(frames) + " --input " +
                       dataScript("level14_start_to_portal.input"),
                   dir);
}

TEST(Level14, PlayedFromItsStartOverTheLavaOnTheMountToTheRaidersPortal) {
  TempDir dir;
  // She lands on the shore by frame 2260; the raider's portal takes her in and
  // the panel is up by frame 3280.
  Json start = play(1, dir);
  Json landed = play(2300, dir);
  EXPECT_TRUE(dumpedObject(landed, "dragon").is_null()) << "the mount has left";
  EXPECT_GT(dumpedObject(landed, "Nova(Clone)/Player")["position"][0].get<float>(), 153.4f) << "over the shore";
  EXPECT_EQ(dumpedObject(landed, "Nova(Clone)/Player")["components"]["Controller"]["LockX"], false);

  Json cleared = play(3290, dir);
  // Nine on foot and the raider; the plank's heart taken, none lost.
  expectClaimsKept(start, cleared, {"04", "00", 10});
  EXPECT_EQ(cleared["prefs"]["14"], 3) << "three stars";
  EXPECT_EQ(cleared["prefs"]["level"], 15);
  EXPECT_EQ(dumpedObject(cleared, "Information/LevelCleared")["active"], true);
  ASSERT_FALSE(dumpedObject(cleared, "hole(Clone)").is_null()) << "the raider's defeat opened the portal";
  // The closing ground shut the shore behind her and woke the red dragon on the cliff.
  EXPECT_EQ(dumpedObject(cleared, "Closing Ground/wall behind")["active"], true);
  EXPECT_EQ(dumpedObject(cleared, "Red Dragon")["components"]["Animator"]["state"], "Idlea");
  // Every barrier became ground when the raider stood to shoot.
  for (const auto& o : cleared["objects"])
    if (o["name"] == "barrier") {
      EXPECT_EQ(o["tag"], "Ground");
      EXPECT_EQ(o["layer"], "Ground");
    }
}

}  // namespace
}  // namespace wf::test
