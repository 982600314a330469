// The test scene of checkpoints and activation zones played through in the
// runner: each trigger does its part on the way, and the arena's portal
// clears the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

TEST(ZonesScene, PlayedThroughEveryTriggerDoesItsPartAndTheArenasPortalClearsIt) {
  TempDir dir;
  Json dump = runDumped("--scene " + std::string(WF_SOURCE_ASSETS) + "/scenes/test/zones.json --frames 1600 --input " +
                            dataScript("zones_start_to_portal.input"), dir);
  auto gone = [&](const char* path) { return dumpedObject(dump, path).is_null(); };
  int chimes = 0;
  for (const auto& s : dump["sounds"]) chimes += s["clip"] == "checkpoint";
  EXPECT_EQ(chimes, 1);
  EXPECT_EQ(dumpedObject(dump, "checkpoint_1/Flag")["components"]["Animator"]["state"], "Up");

  // The zones fired once and went; what they woke was fought.
  for (const char* path : {"ambush zone", "call", "far zone", "ambush/slime 1", "ambush/slime 2", "sentry"})
    EXPECT_TRUE(gone(path)) << path;
  EXPECT_EQ(dumpedObject(dump, "Information/THeart")["components"]["UIText"]["text"], "04")
      << "the sentry's death showed a heart, and she took it";

  // The trap room sprang: its crates and laser, and it became an enemy; the laser burnt out.
  const Json& room = dumpedObject(dump, "Trap Room");
  EXPECT_EQ(room["tag"], "Enemys");
  EXPECT_EQ(dumpedObject(dump, "Trap Room/Boxs")["activeInHierarchy"], true);
  EXPECT_TRUE(gone("Trap Room/trigger"));
  EXPECT_TRUE(gone("Trap Room/Lazes/laser"));

  // The arena gathered its two grunts, not the fire slime; their fall opened the portal.
  EXPECT_EQ(dumpedObject(dump, "encounter")["components"]["GetEnemys"]["list"].size(), 2u);
  EXPECT_TRUE(gone("arena"));
  EXPECT_TRUE(gone("Boss")) << "the barrier before the exit went with it";
  EXPECT_FALSE(gone("hole(Clone)"));
  EXPECT_EQ(dumpedObject(dump, "Information/LevelCleared")["activeInHierarchy"], true);
}

}  // namespace
}  // namespace wf::test
