#include "engine/platform/Paths.h"

#include <SDL.h>

#include "engine/platform/Notices.h"

namespace wf {

std::filesystem::path userDataDir() {
  // The folder's name must not follow the app's display name: renaming the
  // game would otherwise lose everyone's progress.
  char* raw = SDL_GetPrefPath("Wishorb", "WishorbFighters");
  if (!raw) {
    platformLog(std::string("no user data folder (") + SDL_GetError() + "); using the working directory");
    return std::filesystem::current_path();
  }
  std::filesystem::path dir(raw);
  SDL_free(raw);
  return dir;
}

}  // namespace wf
