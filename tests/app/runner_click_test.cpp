// The runner's scripted clicks and screenshots of the test canvas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

// The output is copied out whatever the exit code, so a caller can stream it into the message of a
// failed check; with a null `output` it is dropped.
int exitCodeOf(const std::string& args, std::string* output = nullptr) {
  GameRun run = runGame(args);
  if (output) *output = run.output;
  return run.code;
}

const std::string kScene = std::string(WF_SOURCE_ASSETS) + "/scenes/test/ui.json";

// Each click that gets through rings the "button" clip, and the dump gives the frame of each
// sound. Clicks are scripted on frames 2, 4 and 6, so sounds on 2 and 6 alone show that the
// disabled Home stayed silent. The run must still exit with 0: pressing a disabled button is no
// failure.
TEST(RunnerClick, AScriptedClickCallsTheButtonsMethodsUnlessItIsDisabled) {
  TempDir dir;
  auto input = dir.write("clicks.txt", "2 click Resume\n4 click Home  # not interactable\n6 click Resume\n");
  auto dump = dir.path() / "out.json";
  std::string out;
  ASSERT_EQ(exitCodeOf("--headless --scene '" + kScene + "' --frames 8 --input '" + input.string() + "' --dump '" +
                        dump.string() + "'", &out), 0) << out;
  auto j = nlohmann::json::parse(std::ifstream(dump));
  std::vector<int> frames;
  for (const auto& s : j["sounds"]) {
    EXPECT_EQ(s["clip"], "button");
    EXPECT_EQ(s["object"], "Click Sound");
    frames.push_back(s["frame"]);
  }
  EXPECT_THAT(frames, ::testing::ElementsAre(2, 6));
}

// A canvas of buttons a finger can and cannot press, each ringing the click sound.
std::string buttonsScene() {
  // Only Shrunk passes a scale; the other buttons take the default of 1. Every button has the same
  // onClick, so one AudioSource counts the presses of them all.
  auto button = [](const char* name, const char* rect, const char* scale = "[1, 1]") {
    return std::string(R"({"name": ")") + name + R"(", "scale": )" + scale + R"(, "components": [)" + rect +
           R"(, {"type": "UIImage"}, {"type": "UIButton", "onClick": [{"target": "/Click Sound", "method": "Play"}]}]})";
  };
  // Panel comes last among the children and so lies over the buttons before it. It spans x -250 to
  // 250 and y -70 to 130 from the canvas centre, which hides all of Covered (-150 to 150, -50 to
  // 50) and leaves Open, whose right edge is at -450, free.
  return R"({"name": "buttons", "objects": [
    {"name": "Click Sound", "components": [{"type": "AudioSource", "clip": "button"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
         button("Open", R"({"type": "UIRect", "anchoredPosition": [-600, 0], "sizeDelta": [300, 100]})") + ", " +
         button("Covered", R"({"type": "UIRect", "sizeDelta": [300, 100]})") + ", " +
         button("Away", R"({"type": "UIRect", "anchoredPosition": [1200, 0], "sizeDelta": [300, 100]})") + ", " +
         button("Shrunk", R"({"type": "UIRect", "anchoredPosition": [600, 0], "sizeDelta": [300, 100]})", "[0, 0]") +
         R"(, {"name": "Panel", "components": [{"type": "UIRect", "anchoredPosition": [0, 30], "sizeDelta": [500, 200]},
                                              {"type": "UIImage"}]}]}]})";
}

struct ScriptedPress {
  const char* script;
  int code;
  const char* mention;  // in the output when the run fails
};

// A click presses the button's centre as a finger would; force-click skips that for a button meant to be out of reach.
TEST(RunnerClick, AClickFailsTheRunWhenAFingerCouldNotPressTheButtonsCentre) {
  TempDir dir;
  auto scene = dir.write("buttons.json", buttonsScene());
  // The expected centres are in screen pixels, at 720 / 1080 of the canvas units: Away sits 1200
  // units right of the middle, so 640 + 1200 * 2 / 3 = 1440, beyond the 1280 pixel width.
  for (const ScriptedPress& p : std::vector<ScriptedPress>{
           {"1 click Open\n", 0, ""},
           {"1 click Covered\n", 1, "\"Covered\": \"Canvas/Panel\" covers its centre (640, 360)"},
           {"1 click Away\n", 1, "\"Away\": its centre (1440, 360) is off the 1280x720 screen"},
           {"1 click Shrunk\n", 1, "\"Shrunk\": it has no size on the screen"},
           {"1 force-click Covered\n2 force-click Away\n3 force-click Shrunk\n", 0, ""},
       }) {
    auto input = dir.write("presses.input", p.script);
    auto dump = dir.path() / "out.json", record = dir.path() / "run.input";
    // The cases share one dump path. Without this, a run that wrote no dump could be judged by the
    // one an earlier case left.
    std::filesystem::remove(dump);
    std::string out;
    int code = exitCodeOf("--headless --scene '" + scene.string() + "' --frames 4 --input '" + input.string() +
                              "' --dump '" + dump.string() + "' --record '" + record.string() + "'", &out);
    EXPECT_EQ(code, p.code) << p.script << out;
    if (code != 0) {
      EXPECT_THAT(out, ::testing::HasSubstr(p.mention)) << p.script;
      // The message also has to name the script file and the line of the click that failed.
      EXPECT_THAT(out, ::testing::HasSubstr("presses.input:1:")) << p.script;
      continue;
    }
    auto j = nlohmann::json::parse(std::ifstream(dump));
    // Every script line ends in a newline and is one press, so the newlines give the number of
    // sounds due: one for Open, three for the forced clicks.
    EXPECT_EQ(j["sounds"].size(), std::count(p.script, p.script + std::strlen(p.script), '\n')) << p.script;
    // The recording says the same, so its replay clicks as this run did.
    std::string recorded((std::istreambuf_iterator<char>(std::ifstream(record).rdbuf())), {});
    EXPECT_THAT(recorded, ::testing::HasSubstr(p.script));
  }
}

TEST(RunnerClick, TheRunnersScreenshotShowsTheCanvasOverTheScene) {
  TempDir dir;
  auto shot = dir.path() / "ui.png";
  std::string out;
  ASSERT_EQ(exitCodeOf("--headless --scene '" + kScene + "' --frames 10 --screenshot '" + shot.string() + "'", &out), 0)
      << out;
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which is the order
  // `pixel` reads them in.
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto pixel = [&](int x, int y) {
    // Rows are `pitch` bytes apart, which can be more than width * 4.
    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  ASSERT_EQ(img->w, 1280);
  // 720 / 1080 of the canvas: the Resume button and the life bar's red part.
  EXPECT_EQ(pixel(400, 445), (std::array<int, 3>{0x3C, 0x8C, 0xE6}));
  EXPECT_EQ(pixel(36, 41), (std::array<int, 3>{0xE8, 0x41, 0x3C}));
  SDL_FreeSurface(img);
}

}  // namespace
}  // namespace wf::test
