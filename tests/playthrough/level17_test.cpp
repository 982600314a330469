// A play-through of level 17 in the headless runner: the frozen fortress's
// outer walls at sunrise, through a garrison of every ground enemy met so far,
// a turret tied to a pitchfork and a pitchfork that hides an orb, to the portal
// that the seventh orb opens. And a careless run that never opens it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(const std::string& script, int frames, const TempDir& dir) {
  return runDumped("--scene level17 --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

bool dead(const Json& dump, const std::string& path) {
  const Json& o = dumpedObject(dump, path);
  return o.is_null() || o["components"]["EnemysHealth"].value("IsDead", false);
}

bool active(const Json& dump, const std::string& path) {
  const Json& o = dumpedObject(dump, path);
  return !o.is_null() && o.value("activeInHierarchy", false);
}

TEST(Level17, TheGarrisonAndBothPitchforksFallAndTheSeventhOrbOpensThePortal) {
  TempDir dir;
  Json start = play("level17_start_to_portal.input", 1, dir);
  EXPECT_FALSE(active(start, "fork's orb/Wishorb_8")) << "the orb waits hidden under its pitchfork";
  EXPECT_FALSE(dead(start, "tied turret"));

  // The first pitchfork shot down: the turret tied to it falls with it.
  Json forked = play("level17_start_to_portal.input", 3110, dir);
  EXPECT_TRUE(dead(forked, "fork of the turret"));
  EXPECT_TRUE(dead(forked, "tied turret")) << "the turret falls with its pitchfork";
  // The second: its orb shows.
  Json shown = play("level17_start_to_portal.input", 4010, dir);
  EXPECT_TRUE(active(shown, "fork's orb/Wishorb_8"));

  Json dump = play("level17_start_to_portal.input", 5240, dir);
  expectClaimsKept(start, dump, {"03", "07", 27});
  EXPECT_EQ(dump["prefs"]["17"], 3) << "cleared without losing a heart";
  EXPECT_EQ(dump["prefs"]["level"], 18);
  EXPECT_TRUE(active(dump, "Information/LevelCleared"));
}

TEST(Level17, ACarelessRunThatOnlyHoldsRightStrikesAndJumpsThePitsNeverClearsIt) {
  // It runs the whole wall but passes the plank's orb, the pitchfork's and the
  // orb beetle's: at the end of five minutes the portal stays shut.
  TempDir dir;
  Json dump = play("level17_careless.input", 18000, dir);
  EXPECT_NE(dumpedObject(dump, "Information/TWishorb")["components"]["UIText"]["text"], "07");
  EXPECT_FALSE(active(dump, "Information/LevelCleared"));
  EXPECT_FALSE(dump["prefs"].contains("17"));
}

}  // namespace
}  // namespace wf::test
