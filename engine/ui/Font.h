#pragma once
// The game's fonts at pixel sizes, through SDL_ttf: a plain face for running
// text (DejaVu Sans, regular and bold) and a display face for titles and
// numbers (Cherry Bomb, which has no bold of its own). The files are among the
// assets, under fonts/, copied there by the build.
#include <string>

#include "engine/scene/FieldCodec.h"

typedef struct _TTF_Font TTF_Font;

namespace wf {

enum class TextFace { Plain, Display };
template <> struct EnumNames<TextFace> {
  static constexpr std::pair<const char*, TextFace> names[] = {{"Plain", TextFace::Plain}, {"Display", TextFace::Display}};
};

class Fonts {
 public:
  // Null when the font can't be opened (said once on stderr). With an outline
  // (pixels) the font draws the ring of that width around each glyph instead.
  static TTF_Font* get(TextFace face, bool bold, int pixelSize, int outline = 0);
};

}  // namespace wf
