/*
 * Hands out SDL_ttf fonts by face, weight, size and outline, opening each combination at its first
 * request and keeping it in a static map for the next.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <tuple>

#include "engine/scene/Assets.h"

namespace wf {

namespace {
std::string fontFile(TextFace face, bool bold) {
  if (face == TextFace::Display) return "fonts/CherryBomb-Regular.otf";
  return bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
}
}  // namespace

TTF_Font* Fonts::get(TextFace face, bool bold, int pixelSize, int outline) {
  if (face == TextFace::Display) bold = false;  // one weight: bold would only open it twice
  static std::map<std::tuple<TextFace, bool, int, int>, TTF_Font*> open;  // kept for the whole run
  // After one failed start or open, requests for fonts not yet in the map return null with no new
  // try or message; fonts already open are still served.
  static bool failed = false;
  if (pixelSize < 1) pixelSize = 1;
  if (auto it = open.find({face, bold, pixelSize, outline}); it != open.end()) return it->second;
  if (failed) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    std::fprintf(stderr, "text: cannot start SDL_ttf: %s\n", TTF_GetError());
    failed = true;
    return nullptr;
  }
  auto file = Assets::path(fontFile(face, bold));
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font) {
    std::fprintf(stderr, "text: cannot open the font %s: %s\n", file.string().c_str(), TTF_GetError());
    failed = true;
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  // The outline is a setting of the font object itself, so it belongs in the key: sharing one
  // object would outline the plain text too.
  open[{face, bold, pixelSize, outline}] = font;
  return font;
}

}  // namespace wf
