#pragma once
// The game's font (DejaVu Sans, regular and bold) at pixel sizes, through
// SDL_ttf. Looked for as fonts/DejaVuSans*.ttf among the assets, then where
// fonts-dejavu-core installs it.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace wf {

class Fonts {
 public:
  // Null when the font can't be opened (said once on stderr).
  static TTF_Font* get(bool bold, int pixelSize);
};

}  // namespace wf
