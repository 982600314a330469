// Each kill-count challenge's test scene of assets/scenes/test played through
// in the headless runner: its targets fought, the way opened, the orb its
// keeper leaves taken, and the heart beyond reached.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

int played(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

TEST(ChallengeScenes, EachIsWonAndItsOrbAndTheHeartBeyondAreTaken) {
  struct Scene {
    const char* name;
    int frames;
    int doorBreaks;
  } scenes[] = {
      {"box_challenge", 3493, 0},
      {"list_challenge", 1390, 1},
      {"frog_challenge", 1417, 1},
      {"frog_rush", 3018, 1},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    Json dump = runDumped(std::string("--scene '") + WF_SOURCE_ASSETS + "/scenes/test/" + s.name + ".json' --frames " +
                              std::to_string(s.frames) + " --input " + dataScript(std::string(s.name) + "_through.input"),
                          dir);
    EXPECT_TRUE(dumpedObject(dump, "challenge").is_null()) << "the encounter is over";
    EXPECT_EQ(played(dump, "orb"), 1) << "its keeper's orb is taken";
    EXPECT_EQ(played(dump, "heart"), 1) << "the heart beyond is taken";
    EXPECT_EQ(played(dump, "door"), s.doorBreaks);
    EXPECT_EQ(played(dump, "death"), 0) << "no life lost";
  }
}

}  // namespace
}  // namespace wf::test
