// A play-through of level 18 in the headless runner: through the frozen
// fortress's courtyard into its great hall, whose gates shut on four waves of
// champions; the last wave's fall releases the portal standing ready there.
// And a careless run that never gets out of the hall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"
#include "support/PlanClaims.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

Json play(const std::string& script, int frames, const TempDir& dir) {
  return runDumped("--scene level18 --frames " + std::to_string(frames) + " --input " + dataScript(script), dir);
}

const Json* find(const Json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

TEST(Level18, TheFourWavesOfTheGreatHallFallAndReleaseItsPortal) {
  TempDir dir;
  Json start = play("level18_start_to_portal.input", 1, dir);
  const Json* portal = find(start, "Great Hall/hole(Clone)");
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ((*portal)["active"], false) << "the portal stands ready in the hall, switched off";
  // Into the hall: the gates shut behind her and the first wave has come.
  Json inside = play("level18_start_to_portal.input", 2800, dir);
  EXPECT_EQ((*find(inside, "Great Hall/Doors"))["activeInHierarchy"], true);
  EXPECT_EQ((*find(inside, "Great Hall/b1"))["activeInHierarchy"], true);
  EXPECT_EQ((*find(inside, "Great Hall/b4"))["activeInHierarchy"], false);

  Json dump = play("level18_start_to_portal.input", 6800, dir);
  expectClaimsKept(start, dump, {"03", "00", 19});
  EXPECT_EQ(find(dump, "Great Hall"), nullptr) << "the hall's encounter is over, its gates gone with it";
  ASSERT_NE(find(dump, "hole(Clone)"), nullptr) << "the portal released into the scene";
  EXPECT_EQ(dump["prefs"]["18"], 3) << "cleared without losing a heart";
  EXPECT_EQ(dump["prefs"]["level"], 19);
  EXPECT_EQ((*find(dump, "Information/LevelCleared"))["activeInHierarchy"], true);
}

TEST(Level18, ACarelessRunThatOnlyHoldsRightStrikesAndJumpsThePitsNeverClearsIt) {
  // Pressed against the hall's far gate it strikes the air, while the second
  // wave's flyer keeps above it: four and a half minutes on, the hall stands.
  TempDir dir;
  Json dump = play("level18_careless.input", 16000, dir);
  const Json* hall = find(dump, "Great Hall");
  ASSERT_NE(hall, nullptr) << "the hall's waves still stand";
  EXPECT_LT((*hall)["components"]["Bosslv18"]["CountStep"].get<int>(), 3) << "short of the last wave";
  EXPECT_EQ(find(dump, "hole(Clone)"), nullptr);
  EXPECT_EQ((*find(dump, "Information/LevelCleared"))["activeInHierarchy"], false);
}

}  // namespace
}  // namespace wf::test
