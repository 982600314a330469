/*
 * Acts on F11 and on a lost graphics device, then hands every event on to the key layer and the
 * UI. Whether the window is full screen is read from its flags each time and not stored, so no
 * copy can go stale. With a null window, mode changes do nothing and fullscreen() is false.
 */
#include "engine/runtime/WindowEvents.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace wf {

void WindowEvents::handle(const SDL_Event& e) {
  // Repeats are skipped, or holding F11 would flip the mode back and forth.
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullscreen();
  // The graphics device dropped its textures (a phone's GL context lost, a D3D reset).
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
    if (auto* render = world_.system<RenderSystem>()) render->texturesLost(e.type == SDL_RENDER_TARGETS_RESET);
  keys_.handle(e);  // focus loss matters to both
  ui_.handleEvent(world_, e);
}

bool WindowEvents::fullscreen() const {
  // The desktop flag includes the plain full-screen bit, so the whole mask is compared; a non-zero
  // test would also accept exclusive full screen.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowEvents::show(const DisplayMode& mode) {
  if (!window_) return;
  if (mode.fullscreen) {
    if (!fullscreen()) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (fullscreen()) SDL_SetWindowFullscreen(window_, 0);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A window already of this size keeps its place; a zero or negative size changes nothing.
  if (mode.width > 0 && mode.height > 0 && (w != mode.width || h != mode.height)) {
    SDL_SetWindowSize(window_, mode.width, mode.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void WindowEvents::toggleFullscreen() {
  if (window_) SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace wf
