#include "engine/platform/Paths.h"

#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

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

void persistUserData() {
#if defined(__EMSCRIPTEN__)
  // The page mounted the browser's storage over the folder before the game
  // started (web/pre.js); a copy still running is followed by another.
  EM_ASM({ if (Module.wfPersist) Module.wfPersist(); });
#endif
}

}  // namespace wf
