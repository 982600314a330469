// The runner's scripted clicks and screenshots of the test canvas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

int exitCodeOf(const std::string& args, std::string* output = nullptr) {
  GameRun run = runGame(args);
  if (output) *output = run.output;
  return run.code;
}

const std::string kScene = std::string(WF_SOURCE_ASSETS) + "/scenes/test/ui.json";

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

TEST(RunnerClick, TheRunnersScreenshotShowsTheCanvasOverTheScene) {
  TempDir dir;
  auto shot = dir.path() / "ui.png";
  std::string out;
  ASSERT_EQ(exitCodeOf("--headless --scene '" + kScene + "' --frames 10 --screenshot '" + shot.string() + "'", &out), 0)
      << out;
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  auto pixel = [&](int x, int y) {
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
