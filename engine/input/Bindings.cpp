/*
 * Keeps the player's moved controls and catches a single press for a settings screen. Moves are
 * stored in the run's state by action index and device, and map() builds the effective map from
 * them on demand, then caches it. rebind() and reset() change the moves and drop that cache, so
 * the next map() call builds it afresh. A capture goes from arm() through offer() to take(), or
 * ends early with cancel().
 */
#include "engine/input/Bindings.h"

#include <algorithm>

#include <SDL.h>

#include "engine/scene/RunState.h"

namespace wf {

namespace {
// The second half of the key in moves. Whatever isn't the gamepad counts as the keyboard, here and
// in tableOf().
int deviceIndex(InputSource device) { return device == InputSource::Gamepad ? 1 : 0; }

using Table = std::map<int, std::vector<Key>>;
Table& tableOf(InputMap& m, InputSource device) { return device == InputSource::Gamepad ? m.buttons : m.keyboard; }
const Table& tableOf(const InputMap& m, InputSource device) {
  return device == InputSource::Gamepad ? m.buttons : m.keyboard;
}
}  // namespace

InputBindings::State& InputBindings::state() { return runState<State>(); }

const std::vector<InputAction>& InputBindings::actions() { return InputMap::standard().actions; }

// The index returned is the one the other methods take; of two actions with the same name, the
// first is found.
int InputBindings::actionNamed(const std::string& name) {
  const auto& all = actions();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].name == name) return int(i);
  return -1;
}

Key InputBindings::codeOf(const InputAction& a, InputSource device) {
  return device == InputSource::Gamepad ? a.button : a.key;
}

int InputBindings::defaultControl(int action, InputSource device) {
  // at() throws on a bad index. front() has an element because InputMap::load refuses an action
  // that lists no controls.
  const InputAction& a = actions().at(size_t(action));
  return device == InputSource::Gamepad ? a.buttons.front() : a.keys.front();
}

bool InputBindings::moved(int action, InputSource device) {
  return state().moves.count({action, deviceIndex(device)}) != 0;
}

int InputBindings::control(int action, InputSource device) {
  auto& moves = state().moves;
  auto it = moves.find({action, deviceIndex(device)});
  return it == moves.end() ? defaultControl(action, device) : it->second;
}

std::optional<std::string> InputBindings::rebind(int action, InputSource device, int control) {
  const auto& all = actions();
  const InputAction& me = all.at(size_t(action));
  // The check runs on the map with the moves in it, so a control another action has moved away
  // from is free again. The reference points into the cache and dies with the reset below.
  const Table& now = tableOf(map(), device);
  if (auto it = now.find(control); it != now.end())
    for (Key k : it->second)
      for (size_t i = 0; i < all.size(); ++i)
        if (int(i) != action && codeOf(all[i], device) == k && k != codeOf(me, device)) return all[i].name;
  const std::vector<int>& own = device == InputSource::Gamepad ? me.buttons : me.keys;
  auto key = std::make_pair(action, deviceIndex(device));
  // Any control in the action's own list undoes the move, not just the first; control() then
  // reports the first.
  if (std::find(own.begin(), own.end(), control) != own.end()) state().moves.erase(key);
  else state().moves[key] = control;
  state().map.reset();
  return std::nullopt;
}

void InputBindings::reset(std::optional<InputSource> device) {
  auto& moves = state().moves;
  if (!device) moves.clear();
  else std::erase_if(moves, [&](const auto& m) { return m.first.second == deviceIndex(*device); });
  state().map.reset();
}

// The reference holds until the next rebind() or reset().
const InputMap& InputBindings::map() {
  State& s = state();
  if (s.map) return *s.map;
  // Each build starts from a fresh copy of the file's map, so controls left by earlier moves don't
  // pile up.
  InputMap m = InputMap::standard();
  const auto& all = actions();
  for (const auto& [at, control] : s.moves) {
    const InputAction& a = all.at(size_t(at.first));
    InputSource device = at.second == 1 ? InputSource::Gamepad : InputSource::Keyboard;
    Table& table = tableOf(m, device);
    Key code = codeOf(a, device);
    // Only this action's code is taken out. If Space feeds Space and Enter, moving the action with
    // code Space to Q leaves Enter on Space and adds Space to Q.
    for (int own : device == InputSource::Gamepad ? a.buttons : a.keys) std::erase(table[own], code);
    table[control].push_back(code);
  }
  s.map = std::move(m);
  return *s.map;
}

bool InputBindings::validControl(InputSource device, int control) {
  if (device == InputSource::Gamepad) return control >= 0 && control < SDL_CONTROLLER_BUTTON_MAX;
  if (control == SDLK_UNKNOWN) return false;
  const char* name = SDL_GetKeyName(SDL_Keycode(control));
  // SDL returns an empty name for a key it can't name, so the text has to be tested as well as the
  // pointer.
  return name && *name;
}

std::string InputBindings::controlName(InputSource device, int control) {
  if (!validControl(device, control)) return "?";
  if (device == InputSource::Keyboard) return SDL_GetKeyName(SDL_Keycode(control));
  static const std::map<int, const char*> names = {
      {SDL_CONTROLLER_BUTTON_A, "A"}, {SDL_CONTROLLER_BUTTON_B, "B"}, {SDL_CONTROLLER_BUTTON_X, "X"},
      {SDL_CONTROLLER_BUTTON_Y, "Y"}, {SDL_CONTROLLER_BUTTON_BACK, "Back"}, {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},
      {SDL_CONTROLLER_BUTTON_START, "Start"}, {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Left stick"},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "Right stick"}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"}, {SDL_CONTROLLER_BUTTON_DPAD_UP, "D-pad up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "D-pad down"}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "D-pad left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "D-pad right"}};
  // Buttons outside the table fall back to SDL's own string for them.
  auto it = names.find(control);
  if (it != names.end()) return it->second;
  const char* raw = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(control));
  return raw ? raw : "?";
}

InputCapture::State& InputCapture::state() { return runState<State>(); }

void InputCapture::arm(InputSource device) { state() = State{device, std::nullopt}; }
void InputCapture::cancel() { state() = State{}; }
// Stays true after a press is caught, until take() or cancel() clears the state.
bool InputCapture::waiting() { return state().device.has_value(); }
std::optional<InputSource> InputCapture::device() { return state().device; }

std::optional<int> InputCapture::take() {
  State& s = state();
  if (!s.got) return std::nullopt;
  // Copied out first, since clearing the state destroys the stored value.
  int got = *s.got;
  s = State{};
  return got;
}

bool InputCapture::offer(InputSource device, int control) {
  State& s = state();
  // Only the first press is caught; later ones before take() return false and go on to the key
  // codes. With no wait armed, the empty device matches nothing.
  if (s.device != device || s.got) return false;
  s.got = control;
  if (auto& heard = runState<Listener>().taken) heard(device, control);
  return true;
}

}  // namespace wf
