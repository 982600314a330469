/*
 * Merges the key reports of several sources into one set of states that stays steady through a
 * frame. setDown() updates a source's own bits at once and notes in wentDown and wentUp when the
 * merged key changes. beginFrame() turns those notes into pressed, released and held, then clears
 * them for the next frame.
 */
#include "engine/input/Input.h"

#include "engine/scene/RunState.h"

namespace wf {

namespace {
// Indexed by Key, so the order must follow the enum; the assert below catches a wrong count but
// not a swapped pair.
constexpr const char* kNames[] = {
    "A", "D", "W", "S", "Space", "J", "I", "K", "L", "Escape", "Enter", "Left", "Right", "Up", "Down", "F11", "Back",
    "Button0", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8", "Button9",
    "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button16", "Button17", "Button18",
    "Button19"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == int(Key::Count));
}  // namespace

Input::State& Input::state() { return runState<State>(); }

bool Input::held(Key key) { return state().held[int(key)]; }
bool Input::pressed(Key key) { return state().pressed[int(key)]; }
bool Input::released(Key key) { return state().released[int(key)]; }

void Input::setDown(InputSource source, Key key, bool down) {
  State& s = state();
  // Edges are judged over all sources together. If the keyboard holds Space and the gamepad
  // presses it too, no second press is noted, and no release until both let go.
  bool before = false;
  for (const auto& src : s.sources) before = before || src[int(key)];
  s.sources[int(source)][int(key)] = down;
  bool after = false;
  for (const auto& src : s.sources) after = after || src[int(key)];
  if (down && source != InputSource::Script) s.lastDevice = source;
  if (!before && after) s.wentDown[int(key)] = true;
  if (before && !after) s.wentUp[int(key)] = true;
}

// Goes through setDown() so the releases are noted, unless another source still holds the key.
void Input::releaseAll(InputSource source) {
  for (int k = 0; k < kKeys; ++k)
    if (state().sources[int(source)][k]) setDown(source, Key(k), false);
}

void Input::beginFrame() {
  State& s = state();
  std::bitset<kKeys> now;
  for (const auto& src : s.sources) now |= src;
  s.pressed = s.wentDown;
  s.released = s.wentUp;
  // A tap that went down and up between two frames still counts as held for one frame.
  s.held = now | (s.wentDown & s.wentUp);
  s.wentDown.reset();
  s.wentUp.reset();
}

void Input::takePresses() { state().pressed.reset(); }

// Also puts the last device back to the platform's own.
void Input::reset() { state() = State{}; }

InputSource Input::firstDevice() {
// A page in the browser is played on a phone first, as the app is.
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
  return InputSource::Touch;
#else
  return InputSource::Keyboard;
#endif
}

InputSource Input::lastDevice() { return state().lastDevice; }
void Input::setLastDevice(InputSource device) { state().lastDevice = device; }

// Script has no name here, and case matters.
std::optional<InputSource> Input::deviceNamed(const std::string& name) {
  if (name == "keyboard") return InputSource::Keyboard;
  if (name == "gamepad") return InputSource::Gamepad;
  if (name == "touch") return InputSource::Touch;
  return std::nullopt;
}

bool Input::goingDown(Key key) { return state().wentDown[int(key)]; }
bool Input::goingUp(Key key) { return state().wentUp[int(key)]; }

// Reads the sources directly, so it sees a change before beginFrame() brings it into held().
bool Input::heldNow(Key key) {
  for (const auto& src : state().sources)
    if (src[int(key)]) return true;
  return false;
}

std::optional<Key> Input::keyNamed(const std::string& name) {
  for (int k = 0; k < kKeys; ++k)
    if (name == kNames[k]) return Key(k);
  return std::nullopt;
}

const char* Input::nameOf(Key key) { return kNames[int(key)]; }

}  // namespace wf
