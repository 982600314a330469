#pragma once
// The desktop window's events, each to where it belongs: keys and gamepad 1
// to the input layer, the mouse and fingers to the UI (buttons, touch
// controls), F11 to full screen and back, a lost graphics device to the
// drawing. The window is resizable; the drawing follows its size on its own.
#include <SDL.h>

#include "engine/input/SdlInput.h"
#include "engine/platform/AppLifecycle.h"

namespace wf {

class UISystem;
class World;

class WindowEvents {
 public:
  WindowEvents(World& world, UISystem& ui, SDL_Window* window) : world_(world), ui_(ui), window_(window) {}

  void handle(const SDL_Event& event);
  void toggleFullscreen();
  bool fullscreen() const;
  // Full screen, or back to a window of the mode's size, centred.
  void show(const DisplayMode& mode);

 private:
  World& world_;
  UISystem& ui_;
  SDL_Window* window_;
  SdlInput keys_;
};

}  // namespace wf
