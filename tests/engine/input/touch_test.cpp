#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "support/TempDir.h"

namespace wf::test {
namespace {

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::setSize(2400, 1080);
    // Input is shared by the whole process. Touch has to be the last device here, because a key or
    // gamepad press before this test would leave the controls hidden.
    Input::setLastDevice(InputSource::Touch);
    world.addSystem(&ui);
    GameObject* canvas = world.createObject("Touch");
    canvas->addComponent<Canvas>();
    overlay = world.createObject("Touch Overlay", canvas);
    overlay->addComponent<UIRect>()->stretch();
    overlay->addComponent<TouchControls>();
  }
  // Centre of a button in pixels: a rect at x = 100 that is 50 wide gives 125. The layout runs
  // first so that the rect fits the current screen size. The name must be that of a child with a
  // UIRect, since neither lookup is checked.
  Vec2 at(const std::string& button) {
    ui.layout(world, Screen::width(), Screen::height());
    Rect r = overlay->findChild(button)->getComponent<UIRect>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // SDL gives touch positions as fractions of the window, so pixel 1200 on the 2400 wide screen is
  // sent as 0.5. The finger id ties later motion and up events to the same press.
  SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 px) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = px.x / Screen::width();
    e.tfinger.y = px.y / Screen::height();
    return e;
  }
  void send(const SDL_Event& e) { ui.handleEvent(world, e); }

  // Declared before the world, so it is destroyed after it: the world holds a plain pointer to
  // this system.
  UISystem ui;
  World world;
  GameObject* overlay = nullptr;
};

TEST_F(Touch, TheStandardLayoutHoldsTheInputMapsKeys) {
  struct Case { const char* button; Key key; };
  for (Case c : {Case{"Left", Key::A}, Case{"Right", Key::D}, Case{"Up", Key::W}, Case{"Down", Key::S},
                 Case{"Jump", Key::Space}, Case{"J", Key::J}, Case{"I", Key::I}, Case{"K", Key::K},
                 Case{"L", Key::L}, Case{"Pause", Key::Escape}}) {
    Vec2 p = at(c.button);
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, Screen::width());
    // Each case reuses finger 1, so it has to lift again before the next button is tried.
    send(finger(SDL_FINGERDOWN, 1, p));
    Input::beginFrame();
    EXPECT_TRUE(Input::pressed(c.key)) << c.button;
    send(finger(SDL_FINGERUP, 1, p));
    Input::beginFrame();
    EXPECT_TRUE(Input::released(c.key)) << c.button;
  }
}

TEST_F(Touch, AFingerSlidesAcrossThePadAndFingersHoldKeysTogether) {
  send(finger(SDL_FINGERDOWN, 1, at("Left")));
  send(finger(SDL_FINGERDOWN, 2, at("I")));  // charging while walking
  Input::beginFrame();
  EXPECT_TRUE(Input::held(Key::A));
  EXPECT_TRUE(Input::held(Key::I));
  // Without lifting, the finger trades one direction for the other: A ends and D begins in the
  // same frame.
  send(finger(SDL_FINGERMOTION, 1, at("Right")));
  send(finger(SDL_FINGERMOTION, 2, at("J")));  // a button does not follow the finger
  Input::beginFrame();
  EXPECT_TRUE(Input::released(Key::A));
  EXPECT_TRUE(Input::pressed(Key::D));
  EXPECT_TRUE(Input::held(Key::I));
  EXPECT_FALSE(Input::held(Key::J));
  send(finger(SDL_FINGERMOTION, 1, {Screen::width() / 2.f, 10}));  // off the pad: let go
  Input::beginFrame();
  EXPECT_TRUE(Input::released(Key::D));
  // The finger lifts over J, yet the key let go is I: a button's press belongs to the finger that
  // began it, wherever that finger ends up.
  send(finger(SDL_FINGERUP, 2, at("J")));
  Input::beginFrame();
  EXPECT_TRUE(Input::released(Key::I));
}

TEST_F(Touch, HidingTheOverlayLetsGoOfItsKeys) {
  send(finger(SDL_FINGERDOWN, 1, at("Jump")));
  Input::beginFrame();
  // The finger is still down and no up event has been sent, so the release has to come from the
  // hiding itself.
  overlay->setActive(false);  // a menu covers the level
  Input::beginFrame();
  EXPECT_TRUE(Input::released(Key::Space));
  // The lift arrives while the controls are hidden. Showing them again must not bring the old
  // press back.
  send(finger(SDL_FINGERUP, 1, at("Jump")));
  overlay->setActive(true);
  Input::beginFrame();
  EXPECT_FALSE(Input::held(Key::Space));
}

// A key or a gamepad button hides the whole overlay (letting go of what it
// held); the next finger anywhere on the screen brings it back, and the
// controls answer again from the finger after.
TEST_F(Touch, KeysAndGamepadHideTheOverlayUntilTheNextTouch) {
  SdlInput sdl;
  sdl.useGamepad(3);
  SDL_Event key{}, pad{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_d;
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.which = 3;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  // Looks at the children's own flags, not at the overlay's: one active child is enough to count
  // as shown.
  auto shown = [&] {
    for (GameObject* c : overlay->children())
      if (c->activeSelf()) return true;
    return false;
  };
  for (const SDL_Event& e : {key, pad}) {
    SCOPED_TRACE(e.type == SDL_KEYDOWN ? "keyboard" : "gamepad");
    // Taken while the controls are shown and reused below for the touches made while they are
    // hidden.
    Vec2 jump = at("Jump");
    send(finger(SDL_FINGERDOWN, 1, jump));
    world.tick(1 / 60.f);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(Input::heldNow(Key::Space));
    sdl.handle(e);
    world.tick(1 / 60.f);
    EXPECT_FALSE(shown());
    // Finger 1 is still down here. The gamepad's A is also still held, but it sets Key::Button16
    // and not Space, so it cannot mask a key left hanging.
    EXPECT_FALSE(Input::heldNow(Key::Space));
    send(finger(SDL_FINGERUP, 1, jump));
    send(finger(SDL_FINGERDOWN, 2, jump));  // hidden: this touch only brings the controls back
    EXPECT_FALSE(Input::heldNow(Key::Space));
    world.tick(1 / 60.f);
    EXPECT_TRUE(shown());
    send(finger(SDL_FINGERUP, 2, jump));
    // Sends the matching up event so that the next round starts with nothing held. After the last
    // round it also shows that a release by itself does not hide the controls.
    sdl.handle([&] {
      SDL_Event up = e;
      up.type = e.type == SDL_KEYDOWN ? SDL_KEYUP : SDL_CONTROLLERBUTTONUP;
      return up;
    }());
  }
  // A scripted press stands in for a device and leaves the overlay as it is.
  Input::setDown(InputSource::Script, Key::D, true);
  world.tick(1 / 60.f);
  EXPECT_TRUE(shown());
}

// One script of presses, fed through each source in its own way: every frame
// the game must see the same held / pressed / released states.
TEST_F(Touch, KeyboardGamepadTouchAndScriptAgreeFrameByFrame) {
  // The values index touchButton, keyOf, padOf and letters, and the keys of each Source follow the
  // same order, so a new role needs an entry in all of them at the same place.
  enum Role { Right, Jump, Strike, Charge };
  struct Press { int frame; Role role; bool down; };
  // Entries of one frame are fed in the order written. That matters in frame 5, where Strike goes
  // down and up again before the frame begins.
  const Press script[] = {{0, Right, true},   {2, Jump, true},    {3, Jump, false},  {5, Strike, true},
                          {5, Strike, false}, {6, Charge, true},  {6, Jump, true},   {7, Right, false},
                          {9, Jump, false},   {10, Charge, false}};
  const int frames = 12;
  using Feed = std::function<void(Role, bool)>;
  // keys are the ones this source sets, in Role order. The gamepad has its own, so the rows are
  // compared by role and not by key.
  struct Source { const char* name; std::array<Key, 4> keys; Feed feed; };

  SdlInput sdl;
  sdl.useGamepad(3);
  auto key = [&](SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    sdl.handle(e);
  };
  auto pad = [&](SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 3;
    e.cbutton.button = Uint8(b);
    sdl.handle(e);
  };
  const char* touchButton[] = {"Right", "Jump", "J", "I"};
  const SDL_Keycode keyOf[] = {SDLK_d, SDLK_SPACE, SDLK_j, SDLK_i};
  const SDL_GameControllerButton padOf[] = {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A,
                                            SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER};
  const std::array<Key, 4> letters{Key::D, Key::Space, Key::J, Key::I};
  const Source sources[] = {
      {"script", letters, [&](Role r, bool d) { Input::setDown(InputSource::Script, letters[r], d); }},
      {"keyboard", letters, [&](Role r, bool d) { key(keyOf[r], d); }},
      {"gamepad", {Key::Button8, Key::Button16, Key::Button17, Key::Button15}, [&](Role r, bool d) { pad(padOf[r], d); }},
      {"touch", letters, [&](Role r, bool d) {
         // Each role gets its own finger, Charge for example 10 + 3 = 13, so overlapping presses
         // stay apart and the up event finds the press it ends.
         send(finger(d ? SDL_FINGERDOWN : SDL_FINGERUP, 10 + r, at(touchButton[r])));
       }},
  };

  std::vector<std::string> expected;
  for (const Source& s : sources) {
    // Drops what the source before left in Input, so that each one starts from the same empty
    // state.
    Input::reset();
    std::vector<std::string> seen;
    for (int f = 0; f < frames; ++f) {
      for (const Press& p : script)
        if (p.frame == f) s.feed(p.role, p.down);
      // Comes after the frame's presses are fed: they then count for this frame's edges and not
      // for the next one's.
      Input::beginFrame();
      // Four groups in Role order, each with a letter or a dash for held, pressed and released.
      std::string row;
      for (Key k : s.keys)
        row += std::string(Input::held(k) ? "H" : "-") + (Input::pressed(k) ? "P" : "-") + (Input::released(k) ? "R" : "-") + " ";
      seen.push_back(row);
    }
    // The scripted source runs first and its rows become the measure for the other three.
    if (expected.empty()) expected = seen;
    else EXPECT_EQ(seen, expected) << s.name;
  }
  // The script itself, as the game reads it: a tap within one frame is held, pressed and released at once.
  EXPECT_EQ(expected[5], "H-- --- HPR --- ");
  // Right is held since frame 0, Jump goes down a second time, Strike's tap from frame 5 has left
  // nothing behind, and Charge begins.
  EXPECT_EQ(expected[6], "H-- HP- --- HP- ");
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// A player's layout: bigger controls keep their proportions, a left hand
// swaps the pad and the action buttons, the pause button keeps its corner,
// and the opacity fades them all; a finger still finds every one.
TEST_F(Touch, SizeHandAndOpacityReshapeTheControlsThatStillWork) {
  Vec2 left = at("Left"), jump = at("Jump"), pause = at("Pause");
  float width = overlay->findChild("Jump")->getComponent<UIRect>()->screenRect().w;
  auto* controls = overlay->getComponent<TouchControls>();
  controls->size = 1.4f;
  controls->leftHanded = true;
  controls->opacity = 0.5f;
  world.advance(1.f / 60);
  EXPECT_GT(at("Left").x, Screen::width() / 2.f);
  EXPECT_LT(at("Jump").x, Screen::width() / 2.f);
  EXPECT_NEAR(at("Jump").x, (Screen::width() - jump.x) * 1.4f, 2);  // mirrored, further in by the size
  EXPECT_NEAR(at("Left").y, Screen::height() - (Screen::height() - left.y) * 1.4f, 2);
  EXPECT_NEAR(overlay->findChild("Jump")->getComponent<UIRect>()->screenRect().w, width * 1.4f, 1);
  EXPECT_GT(at("Pause").x, Screen::width() / 2.f);
  EXPECT_LT(at("Pause").y, Screen::height() / 2.f);
  (void)pause;
  for (const char* b : {"Left", "Jump", "J", "Pause"}) {
    send(finger(SDL_FINGERDOWN, 1, at(b)));
    Input::beginFrame();
    EXPECT_TRUE(Input::held(overlay->findChild(b)->getComponent<TouchButton>()->key)) << b;
    send(finger(SDL_FINGERUP, 1, at(b)));
    Input::beginFrame();
  }
  DrawList out(Screen::width(), Screen::height());
  ui.drawPass(world, out);
  ASSERT_FALSE(out.quads.empty());
  for (const Quad& q : out.quads) EXPECT_LE(q.color.a, 0.5f + 1e-4);
  // Back to the layout it was built with.
  controls->size = 1;
  controls->leftHanded = false;
  world.advance(1.f / 60);
  EXPECT_NEAR(at("Left").x, left.x, 0.5);
  EXPECT_NEAR(at("Jump").x, jump.x, 0.5);
}

}  // namespace
}  // namespace wf::test
