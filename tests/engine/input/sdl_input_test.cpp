/*
 * Feeds hand-made SDL events to SdlInput and checks the key codes that Input then reports, along
 * with the map that ties controls to codes. Events are gathered as they arrive and
 * Input::beginFrame() turns them into the held, pressed and released states of one frame, so a
 * test handles its events, begins a frame and only then reads. The last used device is the
 * exception and changes without a new frame. Input is shared static state, which is why the
 * fixture makes a new World for each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/SdlInput.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/World.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

using ::testing::HasSubstr;

// While a key stays down the system sends further key-down events marked as repeats; the flag lets
// a test imitate them.
SDL_Event keyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// The pad id is a parameter so that a test can also send events from a pad that is not in use.
SDL_Event padButton(SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = Uint8(b);
  return e;
}

SDL_Event padAxis(SDL_JoystickID pad, SDL_GameControllerAxis a, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = Uint8(a);
  // SDL reports an axis as a signed 16-bit number, so 0.3 becomes 9830. The value must stay within
  // -1 to 1 or it will not fit.
  e.caxis.value = Sint16(value * 32767);
  return e;
}

// The three answers for one code are compared together, so a check on one of them cannot overlook
// a wrong value in the others.
struct States {
  bool held, pressed, released;
  bool operator==(const States&) const = default;
};
// Lets GoogleTest print readable states when a comparison fails.
std::ostream& operator<<(std::ostream& o, const States& s) {
  return o << "{held " << s.held << ", pressed " << s.pressed << ", released " << s.released << "}";
}
States now(Key k) { return {Input::held(k), Input::pressed(k), Input::released(k)}; }

class SdlKeys : public ::testing::Test {
 protected:
  // Events have to carry pad id 7 to count in these tests.
  void SetUp() override { sdl.useGamepad(7); }
  World world;  // a run of its own: keys start released
  SdlInput sdl;
};

TEST(InputMapFile, TheShippedMapFollowsTheInputMap) {
  // The lookups below use at(), which throws for a control the map lacks and so fails the test.
  const InputMap& m = InputMap::standard();
  EXPECT_EQ(m.keyboard.at(SDLK_j), std::vector<Key>{Key::J});
  EXPECT_EQ(m.keyboard.at(SDLK_SPACE), std::vector<Key>{Key::Space});
  // The codes are compared as a list, so their order in the map counts as well.
  EXPECT_EQ(m.keyboard.at(SDLK_LEFT), (std::vector<Key>{Key::A, Key::Left}));
  EXPECT_EQ(m.keyboard.at(SDLK_ESCAPE), (std::vector<Key>{Key::Escape, Key::Back}));
  // The d-pad also moves through the menus, a presses, b and Start go back.
  struct Pad { SDL_GameControllerButton b; std::vector<Key> k; };
  // Each row gives the full list of codes for one button, so an extra code fails as surely as a
  // missing one.
  for (const Pad& p : {Pad{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {Key::Button8, Key::Right}},
                       Pad{SDL_CONTROLLER_BUTTON_DPAD_LEFT, {Key::Button7, Key::Left}},
                       Pad{SDL_CONTROLLER_BUTTON_DPAD_UP, {Key::Button5, Key::Up}},
                       Pad{SDL_CONTROLLER_BUTTON_DPAD_DOWN, {Key::Button6, Key::Down}},
                       Pad{SDL_CONTROLLER_BUTTON_A, {Key::Button16, Key::Enter}}, Pad{SDL_CONTROLLER_BUTTON_X, {Key::Button17}},
                       Pad{SDL_CONTROLLER_BUTTON_B, {Key::Button18, Key::Back}}, Pad{SDL_CONTROLLER_BUTTON_Y, {Key::Button19}},
                       Pad{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {Key::Button15}},
                       Pad{SDL_CONTROLLER_BUTTON_START, {Key::Escape, Key::Back}}})
    EXPECT_EQ(m.buttons.at(p.b), p.k) << SDL_GameControllerGetStringForButton(p.b);
  EXPECT_EQ(m.axes.at({SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1}), std::vector<Key>{Key::Button11});
}

TEST(InputMapFile, ABadEntryNamesTheFileAndTheEntry) {
  TempDir dir;
  struct Case { const char* text; const char* says; };
  // Each text has one fault in an otherwise plausible map, and the message must point to that
  // fault. The axis case fails because the bare axis name gives no direction.
  const Case cases[] = {
      {R"({"keyboard": {"Nope": "A"}, "gamepad": {"buttons": {}, "axes": {}}})", "no key \"Nope\""},
      {R"({"keyboard": {"A": "Jump"}, "gamepad": {"buttons": {}, "axes": {}}})", "\"Jump\" is not a key code"},
      {R"({"keyboard": {}, "gamepad": {"buttons": {"z": "J"}, "axes": {}}})", "no controller button \"z\""},
      {R"({"keyboard": {}, "gamepad": {"buttons": {}, "axes": {"leftx": "J"}}})", "\"leftx\" is not an axis"},
      {R"({"keyboard": {}, "gamepad": {"buttons": {}, "axes": {}, "axisThreshold": 1.5}})", "axisThreshold"},
      {R"({"keyboard": {}})", "\"gamepad\" must be an object"},
  };
  for (const Case& c : cases) {
    auto file = dir.write("input.json", c.text);
    try {
      InputMap::load(file);
      // Reached only when a bad map loads without an error, which must count as a failure.
      ADD_FAILURE() << c.text;
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("input.json"));
      EXPECT_THAT(e.what(), HasSubstr(c.says));
    }
  }
}

TEST_F(SdlKeys, KeyboardKeysArePressedHeldAndReleasedPerFrame) {
  sdl.handle(keyEvent(SDLK_j, true));
  Input::beginFrame();
  EXPECT_EQ(now(Key::J), (States{true, true, false}));
  sdl.handle(keyEvent(SDLK_j, true, /*repeat=*/true));
  Input::beginFrame();
  // The repeat keeps the key held without counting as a new press.
  EXPECT_EQ(now(Key::J), (States{true, false, false}));
  sdl.handle(keyEvent(SDLK_j, false));
  Input::beginFrame();
  EXPECT_EQ(now(Key::J), (States{false, false, true}));
  // Down and up between two frames still shows for one frame.
  sdl.handle(keyEvent(SDLK_SPACE, true));
  sdl.handle(keyEvent(SDLK_SPACE, false));
  Input::beginFrame();
  // All three are true at once, so held does not promise that the key is still down; it also
  // covers a tap that ended before the frame began.
  EXPECT_EQ(now(Key::Space), (States{true, true, true}));
}

TEST_F(SdlKeys, ArrowsAndLettersHoldTheSameCodeUntilBothAreUp) {
  sdl.handle(keyEvent(SDLK_a, true));
  sdl.handle(keyEvent(SDLK_LEFT, true));
  Input::beginFrame();
  // Two keys feed Key::A here, yet it is pressed once.
  EXPECT_EQ(now(Key::A), (States{true, true, false}));
  EXPECT_TRUE(Input::held(Key::Left));
  sdl.handle(keyEvent(SDLK_LEFT, false));
  Input::beginFrame();
  // Letting go of the arrow drops Key::Left, which nothing else feeds, while the letter still
  // holds Key::A.
  EXPECT_EQ(now(Key::A), (States{true, false, false}));
  EXPECT_FALSE(Input::held(Key::Left));
  sdl.handle(keyEvent(SDLK_a, false));
  Input::beginFrame();
  EXPECT_EQ(now(Key::A), (States{false, false, true}));
}

TEST_F(SdlKeys, LosingTheWindowFocusLetsGoOfTheKeyboard) {
  sdl.handle(keyEvent(SDLK_d, true));
  Input::beginFrame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The key-up may go to another window once the focus is lost, so without this release the key
  // would seem stuck down.
  sdl.handle(focus);
  Input::beginFrame();
  EXPECT_EQ(now(Key::D), (States{false, false, true}));
  sdl.handle(keyEvent(SDLK_d, false));  // the late key-up changes nothing
  sdl.handle(keyEvent(SDLK_d, true));
  Input::beginFrame();
  // The late key-up had nothing left to release, and it must not cancel the new press that follows
  // it.
  EXPECT_EQ(now(Key::D), (States{true, true, false}));
}

TEST_F(SdlKeys, GamepadButtonsAndSticksFeedTheNumberedButtons) {
  sdl.handle(padButton(7, SDL_CONTROLLER_BUTTON_A, true));
  sdl.handle(padButton(8, SDL_CONTROLLER_BUTTON_B, true));  // a second pad is not gamepad 1
  sdl.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, 0.3f));  // inside the dead zone
  Input::beginFrame();
  EXPECT_EQ(now(Key::Button16), (States{true, true, false}));
  // Pad 8 did press this button, but only pad 7 is listened to.
  EXPECT_FALSE(Input::held(Key::Button18));
  EXPECT_FALSE(Input::held(Key::Button8));

  sdl.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, 0.9f));
  Input::beginFrame();
  EXPECT_EQ(now(Key::Button8), (States{true, true, false}));
  sdl.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, 0.45f));  // just under the line: still held
  // Stick and d-pad now both feed Button8. It was held already, so the second feed must not show
  // as another press.
  sdl.handle(padButton(7, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
  Input::beginFrame();
  EXPECT_EQ(now(Key::Button8), (States{true, false, false}));
  // One axis event has to do two things: end the hold to the right and start the one to the left.
  // Button8 is released only because the d-pad lets go in the same frame.
  sdl.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTX, -1.f));  // right let go, left held
  sdl.handle(padButton(7, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false));
  Input::beginFrame();
  EXPECT_EQ(now(Key::Button8), (States{false, false, true}));
  EXPECT_EQ(now(Key::Button7), (States{true, true, false}));

  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  gone.cdevice.which = 7;
  // Button A has been down since the start of the test and the stick is still pushed left. An
  // unplugged pad sends no releases of its own, so the removal has to let go of both.
  sdl.handle(gone);
  Input::beginFrame();
  EXPECT_EQ(now(Key::Button16), (States{false, false, true}));
  EXPECT_FALSE(Input::held(Key::Button7));
}

// Hints name the control of the device the player touched last.
TEST_F(SdlKeys, TheLastDeviceIsTheOneOfTheLatestPress) {
  EXPECT_EQ(Input::lastDevice(), InputSource::Keyboard);  // a desktop starts on the keyboard
  sdl.handle(padButton(7, SDL_CONTROLLER_BUTTON_A, true));
  // No beginFrame() comes before this check: the device changes as soon as the event is handled.
  EXPECT_EQ(Input::lastDevice(), InputSource::Gamepad);
  sdl.handle(keyEvent(SDLK_d, true));
  EXPECT_EQ(Input::lastDevice(), InputSource::Keyboard);
  sdl.handle(padAxis(7, SDL_CONTROLLER_AXIS_LEFTY, -1.f));  // the stick counts as the pad
  EXPECT_EQ(Input::lastDevice(), InputSource::Gamepad);
  sdl.handle(keyEvent(SDLK_d, false));  // letting go is no use of the keyboard
  EXPECT_EQ(Input::lastDevice(), InputSource::Gamepad);
  // Touch does not come through SdlInput here; setDown() names its device directly and still
  // updates the last one used.
  Input::setDown(InputSource::Touch, Key::W, true);
  EXPECT_EQ(Input::lastDevice(), InputSource::Touch);
  Input::setDown(InputSource::Script, Key::J, true);  // a script stands in for whatever is in use
  EXPECT_EQ(Input::lastDevice(), InputSource::Touch);
  // A reset also forgets the last device and goes back to the keyboard, the starting value checked
  // at the top.
  Input::reset();
  EXPECT_EQ(Input::lastDevice(), InputSource::Keyboard);
  for (auto [name, device] : {std::pair{"keyboard", InputSource::Keyboard}, std::pair{"gamepad", InputSource::Gamepad},
                              std::pair{"touch", InputSource::Touch}})
    EXPECT_EQ(Input::deviceNamed(name), device) << name;
  // An unknown name gives an empty result, not a default device.
  EXPECT_EQ(Input::deviceNamed("mouse"), std::nullopt);
}

}  // namespace
}  // namespace wf::test
