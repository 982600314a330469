/*
 * Feeds hand-made SDL events to WindowEvents over a real window: F11 flips full screen once for
 * each fresh press, and another key goes on to Input. The test is skipped where SDL can't start
 * video.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/runtime/WindowEvents.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace wf::test {
namespace {

TEST(WindowEvents, F11TogglesFullScreenAndKeysStillReachTheGame) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 360, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    // The inner scope ends these objects before the window they were given is destroyed.
    World world;
    UISystem ui;
    WindowEvents events(world, ui, window);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    events.handle(e);
    EXPECT_TRUE(events.fullscreen());
    e.key.repeat = 1;  // holding F11 does not flicker
    events.handle(e);
    EXPECT_TRUE(events.fullscreen());
    e.key.repeat = 0;
    e.type = SDL_KEYUP;
    events.handle(e);
    e.type = SDL_KEYDOWN;
    events.handle(e);
    EXPECT_FALSE(events.fullscreen());

    e.key.keysym.sym = SDLK_ESCAPE;
    events.handle(e);
    // The press is read only after beginFrame has opened an input frame.
    Input::beginFrame();
    EXPECT_TRUE(Input::pressed(Key::Escape));
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace wf::test
