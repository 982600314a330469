// The whole loop — menu, level select, level 1, pause, settings and back —
// played in the runner with the keyboard alone and with the gamepad alone,
// through the focus: no click and no touch.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/GameDump.h"

namespace wf::test {
namespace {

using Json = nlohmann::json;

struct Stop {
  int frames;
  const char* scene;
  const char* focus;     // the focused button's path ("" none)
  const char* shown;     // a panel open there ("" none of them)
  int page;              // the settings panel's page, -1 not looked at
};

// The runs' frames: 5 opens the level select, 45 level 1, 150 pauses, 170..180
// go to SETTINGS, 220.. to a controls page, 240 back, 280 resumes.
const Stop kStops[] = {
    {30, "Main Scene", "Canvas/Level Select/Button1", "Canvas/Level Select", -1},
    {178, "level1", "Information/Pause Menu/Panel/Settings", "Information/Pause Menu", -1},
    {235, "level1", nullptr, "Information/Settings", -2},
    {300, "level1", "", "", -1},
};

void play(const std::string& script, const std::string& device, int page, const char* tab) {
  TempDir dir;
  for (const Stop& s : kStops) {
    SCOPED_TRACE(script + " at frame " + std::to_string(s.frames));
    Json d = runDumped("--frames " + std::to_string(s.frames) + " --device " + device + " --input " + dataScript(script), dir);
    EXPECT_EQ(d["scene"]["name"], s.scene);
    std::string focus = s.focus ? s.focus : std::string("Information/Settings/Tabs/") + tab;
    EXPECT_EQ(d["focus"].is_null() ? "" : d["focus"].get<std::string>(), focus);
    for (const char* panel : {"Canvas/Level Select", "Information/Pause Menu", "Information/Settings"}) {
      const Json& o = dumpedObject(d, panel);
      if (o.is_null()) continue;
      bool open = std::string(panel) == s.shown || (s.page == -2 && std::string(panel) == "Information/Pause Menu");
      EXPECT_EQ(o["active"], open) << panel;
    }
    if (s.page == -2) {
      EXPECT_EQ(dumpedObject(d, "Information/Settings")["components"]["SettingsPanel"]["page"], page);
    }
    if (s.frames == 300) {
      // Resumed: the game runs on, and the pad's A on RESUME was no jump.
      EXPECT_GT(dumpedObject(d, "Information")["components"]["Information"]["MyTime"].get<int>(), 0);
      Json paused = runDumped("--frames 279 --device " + device + " --input " + dataScript(script), dir);
      EXPECT_NEAR(float(dumpedObject(d, "Nova(Clone)/Player")["position"][1]),
                  float(dumpedObject(paused, "Nova(Clone)/Player")["position"][1]), 0.01);
    }
  }
}

TEST(MenuLoop, PlayedWithTheKeyboardAlone) { play("runs/menu_loop_keys.input", "keyboard", 1, "Keyboard"); }

TEST(MenuLoop, PlayedWithTheGamepadAlone) { play("runs/menu_loop_gamepad.input", "gamepad", 2, "Gamepad"); }

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// A key pressed for a settings page in a recorded run is kept as the key
// itself, so the replay moves the same action to it.
TEST(MenuLoop, AMoveMadeWithTheDevicesOwnKeyIsRecordedAndReplayed) {
  TempDir dir;
  auto script = dir.write("move.input",
                          "1 tap key:Down\n3 tap key:Right\n5 tap key:Return\n"  // from PLAY down and right to the cog
                          "40 tap key:Right\n45 tap key:Return\n"                                   // KEYBOARD
                          "50 tap key:Down\n55 tap key:Return\n"                                    // Run left's key
                          "60 tap key:Q\n");
  auto record = dir.path() / "again.input";
  Json first = runDumped("--frames 80 --input '" + script.string() + "' --record '" + record.string() + "'", dir);
  ASSERT_EQ(first["focus"], "Canvas/Settings/Controls/Row0/Key");
  EXPECT_EQ(first["prefs"]["Keyboard.A"], 113);  // SDL's code of Q
  std::ifstream in(record);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("60 tap key:Q"), std::string::npos) << text;
  Json replay = runDumped("--frames 80 --input '" + record.string() + "'", dir);
  EXPECT_EQ(replay["prefs"]["Keyboard.A"], 113);
}

}  // namespace
}  // namespace wf::test
