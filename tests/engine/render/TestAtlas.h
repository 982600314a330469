#pragma once
// A tiny atlas written by a test: solid-colour sprites (or sprites split into
// a left and a right colour) in one PNG, found through the asset roots.
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "engine/scene/Math.h"
#include "support/TempDir.h"

namespace wf::test {

struct TestSprite {
  std::string name;
  int x, y, w, h;
  Color left, right;  // right = left for a solid sprite
  float pivotX = -1, pivotY = -1;  // pixels; -1: the centre
};

// Writes <dir>/atlases/<name>.png/.json and returns the atlas name, unique in
// the process (atlases are cached by name).
inline std::string writeTestAtlas(const TempDir& dir, const std::string& base, const std::vector<TestSprite>& sprites,
                                  float pixelsPerUnit = 100) {
  static std::atomic<int> counter{0};
  std::string name = base + std::to_string(counter++);
  int w = 1, h = 1;
  for (const auto& s : sprites) {
    w = std::max(w, s.x + s.w);
    h = std::max(h, s.y + s.h);
  }
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 0, 0, 0, 0));
  auto fill = [&](int x, int y, int fw, int fh, Color c) {
    SDL_Rect r{x, y, fw, fh};
    SDL_FillRect(img, &r,
                 SDL_MapRGBA(img->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)));
  };
  nlohmann::json j;
  j["image"] = name + ".png";
  j["pixelsPerUnit"] = pixelsPerUnit;
  j["sprites"] = nlohmann::json::object();
  for (const auto& s : sprites) {
    fill(s.x, s.y, s.w / 2, s.h, s.left);
    fill(s.x + s.w / 2, s.y, s.w - s.w / 2, s.h, s.right);
    j["sprites"][s.name] = {{"rect", {s.x, s.y, s.w, s.h}},
                            {"pivot", {s.pivotX < 0 ? s.w / 2.f : s.pivotX, s.pivotY < 0 ? s.h / 2.f : s.pivotY}}};
  }
  std::filesystem::create_directories(dir.path() / "atlases");
  IMG_SavePNG(img, (dir.path() / "atlases" / (name + ".png")).string().c_str());
  SDL_FreeSurface(img);
  dir.write("atlases/" + name + ".json", j.dump(2));
  Assets::addRoot(dir.path());
  return name;
}

}  // namespace wf::test
