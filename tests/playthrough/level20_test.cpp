// A play-through of level 20 in the headless runner: the summit at sunset,
// the monk's frogs fought as they come back until twelve have fallen, the
// final gauntlet, and the seventh orb's portal, which leads to the main scene:
// the last level has no next. And a careless run that never opens it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(const std::string& script, int frames, const TempDir& dir) {
  return runDumped("--scene level20 --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

bool active(const Json& dump, const std::string& path) {
  const Json& o = dumpedObject(dump, path);
  return !o.is_null() && o.value("activeInHierarchy", false);
}

TEST(Level20, TheMonksFrogsTheGauntletAndTheSeventhOrbLeadToTheMainScene) {
  TempDir dir;
  Json start = play("level20_start_to_portal.input", 1, dir);
  ASSERT_FALSE(dumpedObject(start, "challenge/Monk").is_null());
  EXPECT_EQ(start["objects"].dump().find("hole(Clone)"), std::string::npos) << "no portal before the seventh orb";

  // Twelve frogs down: the challenge is over and its doors are broken.
  Json rushed = play("level20_start_to_portal.input", 5501, dir);
  const Json& monk = dumpedObject(rushed, "challenge/Monk");
  EXPECT_TRUE(monk.is_null() || monk["components"]["NPClv21"]["IsComplete"].get<bool>());

  Json dump = play("level20_start_to_portal.input", 8790, dir);
  expectClaimsKept(start, dump, {"03", "07", 29});
  const Json* portal = nullptr;
  for (const auto& o : dump["objects"])
    if (o["name"] == "hole(Clone)") portal = &o;
  ASSERT_NE(portal, nullptr) << "the seventh orb opened the portal";
  EXPECT_EQ((*portal)["components"]["hole"]["scene"], "Main Scene") << "the last level leads home";
  EXPECT_EQ(dump["prefs"]["20"], 3) << "cleared without losing a heart";
  EXPECT_TRUE(active(dump, "Information/LevelCleared"));
}

TEST(Level20, ACarelessRunThatOnlyHoldsRightStrikesAndJumpsThePitsNeverClearsIt) {
  TempDir dir;
  Json dump = play("level20_careless.input", 18000, dir);
  EXPECT_NE(dumpedObject(dump, "Information/TWishorb")["components"]["UIText"]["text"], "07");
  EXPECT_FALSE(active(dump, "Information/LevelCleared"));
  EXPECT_FALSE(dump["prefs"].contains("20"));
}

}  // namespace
}  // namespace wf::test
