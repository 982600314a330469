// Each door and switch scene of assets/scenes/test played through in the
// headless runner, from its start to the heart behind what it guards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

// Runs each scene with its own input script for a fixed number of frames, then judges it by the
// dump of the final state alone. Sounds in the dump tell how often something happened, while its
// objects and component fields tell how things ended. The checks common to all scenes come first,
// then the scene's own.
int played(const Json& dump, const std::string& clip) {
  int n = 0;
  for (const auto& s : dump["sounds"]) n += s["clip"] == clip;
  return n;
}

// Used for objects that should still exist at the end; those that should be gone are tested with
// is_null instead.
const Json& field(const Json& dump, const std::string& path, const char* component, const char* name) {
  return dumpedObject(dump, path)["components"][component][name];
}

TEST(DoorScenes, EachIsPlayedThroughToTheHeartBehindIt) {
  struct Scene {
    const char* name;
    int frames;
    int doorBreaks;
    // Each lambda has its own type, so std::function is what lets them share one array.
    std::function<void(const Json&)> check;
  } scenes[] = {
      {"kill_door", 420, 1,
       [](const Json& d) { EXPECT_TRUE(dumpedObject(d, "door").is_null()) << "the door and its counter are gone"; }},
      {"door_counters", 960, 2,
       [](const Json& d) {
         EXPECT_TRUE(dumpedObject(d, "doors/Door").is_null()) << "the guard's door broke";
         EXPECT_TRUE(dumpedObject(d, "counter/Doors/Door").is_null()) << "the counter's door broke";
         EXPECT_EQ(field(d, "Nova(Clone)/Player", "Controller", "LockX"), false) << "let go after the look at it";
       }},
      {"two_waves", 1512, 0,
       [](const Json& d) {
         EXPECT_EQ(field(d, "arena", "still", "Step"), 3) << "both waves won";
         // The counter stays in the scene but switched off, unlike the doors above, which are gone
         // from the dump.
         EXPECT_EQ(dumpedObject(d, "arena/counter")["activeInHierarchy"], false);
         EXPECT_EQ(dumpedObject(d, "arena/reveals/after wave 1")["activeInHierarchy"], true);
       }},
      {"floor_button", 290, 0,
       [](const Json& d) {
         EXPECT_EQ(field(d, "button", "blackButton", "isBox"), true) << "the box left on the button";
         // Index 1 is the height. The gate sinks rather than breaks, which is why this scene
         // expects no door sound.
         EXPECT_LT(dumpedObject(d, "gate")["position"][1].get<float>(), -5) << "the gate sunk into its slot";
         EXPECT_EQ(played(d, "floor_button"), 1);
       }},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    // Made anew for each scene, so no dump is left over from the one before.
    TempDir dir;
    Json dump = runDumped(std::string("--scene '") + WF_SOURCE_ASSETS + "/scenes/test/" + s.name + ".json' --frames " +
                              std::to_string(s.frames) + " --input " + dataScript(std::string(s.name) + "_through.input"),
                          dir);
    EXPECT_EQ(played(dump, "heart"), 1) << "the heart behind it is taken";
    EXPECT_EQ(played(dump, "door"), s.doorBreaks);
    s.check(dump);
  }
}

}  // namespace
}  // namespace wf::test
