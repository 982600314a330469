/*
 * Opens the two font faces on demand through SDL_ttf and caches each opened size, so later
 * requests for the same face and size share one handle.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/scene/Assets.h"

namespace wf {

namespace {
std::filesystem::path fontFile(bool bold) {
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  if (Assets::exists(std::string("fonts/") + file)) return Assets::path(std::string("fonts/") + file);
  return std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
}
}  // namespace

TTF_Font* Fonts::get(bool bold, int pixelSize) {
  // Callers share these handles, so closing one would leave a dangling pointer here.
  static std::map<std::pair<bool, int>, TTF_Font*> open;  // kept for the whole run
  static bool failed = false;
  if (pixelSize < 1) pixelSize = 1;
  // Looked up before the failure flag, so fonts opened earlier still work after a failed open,
  // while a new face or size gets null without another attempt.
  if (auto it = open.find({bold, pixelSize}); it != open.end()) return it->second;
  if (failed) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    std::fprintf(stderr, "text: cannot start SDL_ttf: %s\n", TTF_GetError());
    failed = true;
    return nullptr;
  }
  auto file = fontFile(bold);
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font) {
    std::fprintf(stderr, "text: cannot open the font %s: %s\n", file.string().c_str(), TTF_GetError());
    failed = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open[{bold, pixelSize}] = font;
  return font;
}

}  // namespace wf
