// What a headless run leaves behind: the sounds in its dump and its last
// frame as a PNG.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

// Both sources sit on the same object, but only the one with playOnAwake starts by itself. The
// dump must therefore hold one sound: a "coin" entry would mean that a source had played without
// being asked to.
TEST(RunnerOutput, TheDumpListsTheClipsPlayed) {
  TempDir dir;
  auto scene = dir.write("s.json", R"({"name": "s", "objects": [{"name": "Jukebox", "children": [
      {"name": "Box", "components": [{"type": "AudioSource", "clip": "coin"},
                                     {"type": "AudioSource", "clip": "music_menu", "loop": true, "playOnAwake": true}]}]}]})");
  auto dump = dir.path() / "out.json";
  GameRun run = runGame("--headless --scene '" + scene.string() + "' --frames 3 --dump '" + dump.string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  auto j = nlohmann::json::parse(std::ifstream(dump));
  ASSERT_EQ(j["sounds"].size(), 1u);
  EXPECT_EQ(j["sounds"][0]["clip"], "music_menu");
  EXPECT_EQ(j["sounds"][0]["object"], "Jukebox/Box");
  EXPECT_EQ(j["sounds"][0]["channel"], 1);
  EXPECT_EQ(j["sounds"][0]["loop"], true);
}

// One particle with no speed, a constant size and colour and a lifetime of 100 stays as it is in
// the middle of the picture, so the pixel checked there does not depend on which frame is drawn.
// The corner shows the background alone.
TEST(RunnerOutput, TheScreenshotIsTheLastFrame) {
  TempDir dir;
  auto scene = dir.write("shot.json", R"({"objects": [
      {"name": "cam", "tag": "MainCamera", "components": [{"type": "Camera", "backgroundColor": "#204060FF"}]},
      {"name": "sparks", "components": [{"type": "ParticleEmitter", "burst": 1, "rate": 0, "speed": 0,
          "lifetime": 100, "startSize": 1, "endSize": 1, "startColor": "#FFFF00FF", "endColor": "#FFFF00FF"}]}]})");
  auto png = dir.path() / "out.png";
  GameRun run = runGame("--headless --scene '" + scene.string() + "' --frames 5 --screenshot '" + png.string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Reads red, green and blue and leaves out alpha; the conversion to RGBA32 above fixes that byte
  // order.
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(img->pixels) + y * img->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The differences of the three channels are added up and must stay below 15: against (255, 255,
  // 0), a pixel of (251, 250, 5) is 14 off and passes, while (250, 250, 5) is 15 off and fails.
  auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
    return std::abs(got[0] - want[0]) + std::abs(got[1] - want[1]) + std::abs(got[2] - want[2]) < 15;
  };
  EXPECT_TRUE(near(pixel(10, 10), {0x20, 0x40, 0x60}));  // the camera's background
  EXPECT_TRUE(near(pixel(640, 360), {255, 255, 0}));     // the spark at the middle
  SDL_FreeSurface(img);
}

}  // namespace
}  // namespace wf::test
