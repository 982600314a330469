// Actions moved to other keys and buttons, and the wait for the new one.
#include <gtest/gtest.h>

#include "engine/input/Bindings.h"
#include "engine/input/SdlInput.h"
#include "engine/scene/World.h"

namespace wf::test {
namespace {

// The event is zeroed first, so fields not set here, such as the repeat flag, read as 0.
SDL_Event key(SDL_Keycode sym, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event button(SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  // The same id the fixture passes to useGamepad().
  e.cbutton.which = 3;
  e.cbutton.button = Uint8(b);
  return e;
}

// rebind() returns nothing when the move is made and the name of the holding action when it is
// refused, so EXPECT_FALSE around it means that the move succeeded.
class Moves : public ::testing::Test {
 protected:
  void SetUp() override { sdl.useGamepad(3); }
  // Whether pressing the control holds the code, let go again after.
  bool feeds(SDL_Keycode sym, Key code) {
    // Press and release each get their own frame, because held() answers for the state taken at
    // beginFrame(). The control is up again on return, so calls can follow one another.
    sdl.handle(key(sym, true));
    Input::beginFrame();
    bool held = Input::held(code);
    sdl.handle(key(sym, false));
    Input::beginFrame();
    return held;
  }
  bool feeds(SDL_GameControllerButton b, Key code) {
    sdl.handle(button(b, true));
    Input::beginFrame();
    bool held = Input::held(code);
    sdl.handle(button(b, false));
    Input::beginFrame();
    return held;
  }
  // A negative index would mean that no action has this name.
  int jump = InputBindings::actionNamed("Jump");
  World world;  // a run of its own: no moves, keys released
  SdlInput sdl;
};

TEST_F(Moves, AMovedActionAnswersToItsNewControlOnlyAndTheOtherFeedsStay) {
  ASSERT_GE(jump, 0);
  EXPECT_FALSE(InputBindings::rebind(jump, InputSource::Keyboard, SDLK_q));
  // The game goes on asking for Key::Space; a move only changes which control feeds that code.
  EXPECT_TRUE(feeds(SDLK_q, Key::Space));
  EXPECT_FALSE(feeds(SDLK_SPACE, Key::Space));
  EXPECT_EQ(InputBindings::control(jump, InputSource::Keyboard), SDLK_q);
  EXPECT_EQ(InputBindings::controlName(InputSource::Keyboard, SDLK_q), "Q");

  EXPECT_FALSE(InputBindings::rebind(jump, InputSource::Gamepad, SDL_CONTROLLER_BUTTON_BACK));
  EXPECT_TRUE(feeds(SDL_CONTROLLER_BUTTON_BACK, Key::Button16));
  // a lets go of the jump but still presses in the menus.
  EXPECT_FALSE(feeds(SDL_CONTROLLER_BUTTON_A, Key::Button16));
  // The button feeds two codes and the move takes away only the one that belongs to the action.
  EXPECT_TRUE(feeds(SDL_CONTROLLER_BUTTON_A, Key::Enter));
  // The arrows still run as the letters do.
  EXPECT_FALSE(InputBindings::rebind(InputBindings::actionNamed("Run left"), InputSource::Keyboard, SDLK_z));
  // The arrow is a second feed of the same code, so moving the action off its letter leaves the
  // arrow working.
  EXPECT_TRUE(feeds(SDLK_LEFT, Key::A));
  EXPECT_TRUE(feeds(SDLK_z, Key::A));
}

TEST_F(Moves, AControlAnotherActionHoldsIsRefusedByThatActionsName) {
  struct Case { InputSource device; int control; const char* holder; };
  const Case cases[] = {
      {InputSource::Keyboard, SDLK_j, "Combo strike"},
      {InputSource::Keyboard, SDLK_LEFT, "Run left"},  // the arrow runs as A does
      {InputSource::Keyboard, SDLK_ESCAPE, "Pause"},
      {InputSource::Gamepad, SDL_CONTROLLER_BUTTON_X, "Combo strike"},
      {InputSource::Gamepad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Charge power"},
  };
  for (const Case& c : cases) {
    auto refused = InputBindings::rebind(jump, c.device, c.control);
    ASSERT_TRUE(refused) << c.holder;
    EXPECT_EQ(*refused, c.holder);
    // A refused move must leave the action where it was.
    EXPECT_FALSE(InputBindings::moved(jump, c.device));
  }
  // Freed by a move of its own, the control can be taken.
  int strike = InputBindings::actionNamed("Combo strike");
  // The strike goes from J to U, which leaves J without a holder for the jump to take.
  EXPECT_FALSE(InputBindings::rebind(strike, InputSource::Keyboard, SDLK_u));
  EXPECT_FALSE(InputBindings::rebind(jump, InputSource::Keyboard, SDLK_j));
  EXPECT_TRUE(feeds(SDLK_j, Key::Space));
  EXPECT_FALSE(feeds(SDLK_j, Key::J));
}

TEST_F(Moves, ResetPutsOneDeviceOrBothBackAndACodeHeldThroughAMoveIsLetGo) {
  InputBindings::rebind(jump, InputSource::Keyboard, SDLK_q);
  InputBindings::rebind(jump, InputSource::Gamepad, SDL_CONTROLLER_BUTTON_BACK);
  sdl.handle(key(SDLK_q, true));
  Input::beginFrame();
  EXPECT_TRUE(Input::held(Key::Space));
  // Q is still down when its binding goes away. Its key-up then arrives for a key that no longer
  // feeds Key::Space, and the code must not stay held.
  InputBindings::reset(InputSource::Keyboard);
  sdl.handle(key(SDLK_q, false));
  Input::beginFrame();
  EXPECT_FALSE(Input::held(Key::Space));
  EXPECT_TRUE(feeds(SDLK_SPACE, Key::Space));
  // Resetting the keyboard leaves the gamepad's move in place; the call without a device resets
  // both.
  EXPECT_TRUE(InputBindings::moved(jump, InputSource::Gamepad));
  InputBindings::reset();
  EXPECT_TRUE(feeds(SDL_CONTROLLER_BUTTON_A, Key::Button16));
  // Moving an action onto its own control of the file is no move.
  InputBindings::rebind(jump, InputSource::Keyboard, SDLK_SPACE);
  EXPECT_FALSE(InputBindings::moved(jump, InputSource::Keyboard));
}

TEST_F(Moves, AWaitTakesTheNextPressOfItsDeviceAndEscapeGivesItUp) {
  InputCapture::arm(InputSource::Gamepad);
  EXPECT_TRUE(feeds(SDLK_j, Key::J));  // another device goes on as ever
  // The press that ends the wait is kept from the game, so choosing a new control does not also
  // trigger its old action.
  EXPECT_FALSE(feeds(SDL_CONTROLLER_BUTTON_Y, Key::Button19));
  EXPECT_EQ(InputCapture::take(), int(SDL_CONTROLLER_BUTTON_Y));
  EXPECT_FALSE(InputCapture::waiting());
  // take() hands the control over once; a second call finds nothing.
  EXPECT_FALSE(InputCapture::take());

  InputCapture::arm(InputSource::Keyboard);
  EXPECT_FALSE(feeds(SDLK_k, Key::K));
  EXPECT_EQ(InputCapture::take(), int(SDLK_k));
  InputCapture::arm(InputSource::Keyboard);
  // Escape ends the wait with nothing to take, and unlike a captured key it still reaches the game
  // as Key::Back.
  EXPECT_TRUE(feeds(SDLK_ESCAPE, Key::Back));
  EXPECT_FALSE(InputCapture::waiting());
  EXPECT_FALSE(InputCapture::take());
}

TEST(MoveNames, ControlsReadAsAPlayerNamesThem) {
  EXPECT_EQ(InputBindings::controlName(InputSource::Keyboard, SDLK_SPACE), "Space");
  EXPECT_EQ(InputBindings::controlName(InputSource::Gamepad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER), "LB");
  EXPECT_EQ(InputBindings::controlName(InputSource::Gamepad, SDL_CONTROLLER_BUTTON_DPAD_LEFT), "D-pad left");
  // 99 lies beyond SDL's buttons, and 0 is SDL's code for an unknown key.
  EXPECT_FALSE(InputBindings::validControl(InputSource::Gamepad, 99));
  EXPECT_FALSE(InputBindings::validControl(InputSource::Keyboard, 0));
}

}  // namespace
}  // namespace wf::test
