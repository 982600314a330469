// The game executable's headless command line, run as a player or a CI job would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// A missing or empty file makes parse throw, which fails the test, so callers check the run's exit
// code first to get the game's own output in the message.
nlohmann::json readJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(in);
}

// GoogleTest builds a new fixture for each test, so the scene file is written afresh every time
// and no test sees another's stores or dumps.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = dir.write("small.json", R"({"name": "small", "objects": [
        {"name": "Ground", "tag": "Ground", "position": [0, -1]},
        {"name": "Information", "children": [{"name": "THeart", "active": false}]}]})");
  }
  TempDir dir;
  std::filesystem::path scene;
};

TEST_F(Runner, HeadlessRunWritesTheDump) {
  auto dump = dir.path() / "out.json";
  GameRun r = runGame("--headless --scene '" + scene.string() + "' --frames 120 --set Coins=5000 --set Character=2 --dump '" +
                  dump.string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  auto j = readJson(dump);
  EXPECT_EQ(j["frame"], 120);
  EXPECT_EQ(j["scene"]["name"], "small");
  EXPECT_EQ(j["prefs"]["Coins"], 5000);
  EXPECT_EQ(j["prefs"]["Character"], 2);
  // The list is flat, with a child following its parent: Ground, Information, then
  // Information/THeart at index 2. Objects that are switched off are listed too.
  ASSERT_EQ(j["objects"].size(), 3u);
  EXPECT_EQ(j["objects"][0]["position"], nlohmann::json::array({0.0, -1.0}));
  EXPECT_EQ(j["objects"][2]["path"], "Information/THeart");
  EXPECT_EQ(j["objects"][2]["activeInHierarchy"], false);
  // Nothing in this scene makes a sound, yet the key must still be there as an array.
  EXPECT_TRUE(j["sounds"].is_array());
}

// The second run gets the same store but no --set, so the 7 in its dump can only have come from
// what the first run saved before it ended.
TEST_F(Runner, StoredSettingsPersistInTheGivenStore) {
  auto prefs = dir.path() / "prefs.db";
  ASSERT_EQ(runGame("--headless --scene '" + scene.string() + "' --frames 1 --prefs '" + prefs.string() +
                    "' --set level=7").code, 0);
  auto dump = dir.path() / "out.json";
  GameRun r = runGame("--headless --scene '" + scene.string() + "' --frames 1 --prefs '" + prefs.string() + "' --dump '" +
                  dump.string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(readJson(dump)["prefs"]["level"], 7);
}

// The window loop on SDL's dummy video driver (CTest sets it): starts the
// game's first scene, runs and closes cleanly.
TEST_F(Runner, WindowModeRunsTheStartSceneAndCloses) {
  // No --scene is given here, which is what makes the game pick its start scene; the store lies in
  // the test's own folder.
  auto prefs = dir.path() / "prefs.db";
  GameRun r = runGame("--frames 30 --prefs '" + prefs.string() + "'");
  EXPECT_EQ(r.code, 0) << r.output;
}

// The screenshot takes the screen size given: a 20:9 phone here.
TEST_F(Runner, SizeSetsTheScreenshotsPixels) {
  auto shot = dir.path() / "shot.png";
  GameRun r = runGame("--headless --scene '" + scene.string() + "' --frames 2 --size 2400x1080 --screenshot '" +
                      shot.string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream in(shot, std::ios::binary);
  // The first 24 bytes of a PNG are the 8 byte signature, the length and type of the IHDR chunk (4
  // bytes each), then width and height. The zeros make a short read fail the size checks instead
  // of comparing stray memory.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  // PNG numbers have their high byte first: 2400 is stored as 0, 0, 9, 96, and 9 * 256 + 96 =
  // 2400. The bytes are unsigned, so none turns negative when shifted.
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 2400);  // the PNG header's width and height
  EXPECT_EQ(be32(20), 1080);
}

// Code 2 goes with a command line that cannot be accepted, code 1 with a run whose scene or input
// turns out to be bad. `mention` is the part of the message that points the player to the cause.
struct BadRun {
  const char* what;
  std::string args;
  int code;
  const char* mention;
};

TEST_F(Runner, BadInputExitsNonZeroWithAMessage) {
  auto badScene = dir.write("bad.json", R"({"objects": [{"name": "x", "components": [{"type": "Nope"}]}]})");
  auto badInput = dir.write("bad.input", "0 down D\n5 jump Space\n");
  auto noButton = dir.write("click.input", "3 click Start\n");
  auto badNotice = dir.write("notice.input", "3 notice Trangthai:1\n");
  // Restart loads the scene again by its number, and one from a file outside the build list has none.
  auto restarts = dir.write("restarts.json", R"({"name": "restarts", "objects": [
      {"name": "Pause Menu", "components": [{"type": "Menus"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Restart", "components": [
        {"type": "UIRect"}, {"type": "UIImage"},
        {"type": "UIButton", "onClick": [{"target": "/Pause Menu", "method": "Restart"}]}]}]}]})");
  // The click comes on frame 2 of 10: the first scene has loaded and is running, and the later
  // failure must still reach the exit code.
  auto clickRestart = dir.write("restart.input", "2 click Restart\n");
  // Appended to the cases that need a good scene, so that the one thing wrong in them is what the
  // case is about.
  std::string s = " --scene '" + scene.string() + "'";
  for (const BadRun& b : std::vector<BadRun>{
           {"unknown option", "--headless --frames 1 --fly", 2, "--fly"},
           {"frames missing", "--headless" + s, 2, "--frames"},
           {"bad frame count", "--headless --frames ten" + s, 2, "ten"},
           {"bad --set", "--headless --frames 1 --set Coins" + s, 2, "KEY=VALUE"},
           {"size without a height", "--headless --frames 1 --size 2400" + s, 2, "WIDTHxHEIGHT"},
           {"size too small", "--headless --frames 1 --size 0x1080" + s, 2, "0x1080"},
           {"unknown device", "--headless --frames 1 --device mouse" + s, 2, "mouse"},
           {"scene with an unknown component", "--headless --frames 1 --scene '" + badScene.string() + "'", 1, "Nope"},
           {"scene not in the build list", "--headless --frames 1 --scene level99", 1, "level99"},
           {"input with an unknown action", "--headless --frames 10 --input '" + badInput.string() + "'" + s, 1,
            "bad.input:2"},
           {"click on no button", "--headless --frames 10 --input '" + noButton.string() + "'" + s, 1, "Start"},
           {"notice text without quotes", "--headless --frames 10 --input '" + badNotice.string() + "'" + s, 1,
            "notice.input:1"},
           {"a later scene load that fails", "--headless --frames 10 --scene '" + restarts.string() + "' --input '" +
            clickRestart.string() + "'", 1, "scene load failed"},
       }) {
    GameRun r = runGame(b.args);
    EXPECT_EQ(r.code, b.code) << b.what << ": " << r.output;
    EXPECT_THAT(r.output, HasSubstr(b.mention)) << b.what;
  }
}

}  // namespace
}  // namespace wf::test
