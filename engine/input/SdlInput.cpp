/*
 * Turns SDL key, button and stick events into key codes held in Input. handle() sorts events by
 * type, finds the mapped codes and passes them to one of two Presses, which keep keyboard and
 * gamepad apart so that clearing one leaves the other's controls alone. Button and stick events
 * count only when their instance matches gamepadId_.
 */
#include "engine/input/SdlInput.h"

namespace wf {

namespace {
// Axis 0 gives 1000 and 1001, axis 1 gives 1002 and 1003, so each direction is a control of its
// own.
constexpr long kAxisBase = 1000;  // axis controls after the buttons: base + axis * 2 + (dir > 0)
const std::vector<Key> kNone;

const std::vector<Key>& lookup(const std::map<int, std::vector<Key>>& m, int id) {
  auto it = m.find(id);
  return it == m.end() ? kNone : it->second;
}
}  // namespace

void SdlInput::Presses::set(long control, const std::vector<Key>& keys, bool down) {
  bool was = down_.count(control) != 0;
  if (was == down) return;  // key repeats, a stick wobbling past the line twice
  if (down) down_.insert(control);
  else down_.erase(control);
  // With two controls on one code the count goes 1, 2; releasing one leaves 1, so the code stays
  // down until the other is let go.
  for (Key k : keys) {
    int& n = count_[k];
    n += down ? 1 : -1;
    if (n < 0) n = 0;
    Input::setDown(source_, k, n > 0);
  }
}

void SdlInput::Presses::clear() {
  down_.clear();
  count_.clear();
  Input::releaseAll(source_);
}

SdlInput::SdlInput(const InputMap& map) : map_(map) {}

SdlInput::~SdlInput() { dropGamepad(); }

void SdlInput::useGamepad(SDL_JoystickID id) {
  // Releases from the old instance will no longer pass the id test in handle(), so its held keys
  // must end here.
  pad_.clear();
  gamepadId_ = id;
}

void SdlInput::openFirstGamepad() {
  if (controller_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      controller_ = c;
      // i is a device index, but button and axis events carry instance ids.
      useGamepad(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)));
      return;
    }
  }
}

void SdlInput::dropGamepad() {
  pad_.clear();
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  gamepadId_ = -1;
}

void SdlInput::axis(int axis, float value) {
  float t = map_.axisThreshold;
  // A little slack on the way back so a stick resting on the line doesn't chatter.
  for (int dir : {-1, 1}) {
    auto it = map_.axes.find({axis, dir});
    if (it == map_.axes.end()) continue;
    float along = value * float(dir);
    long control = kAxisBase + axis * 2 + (dir > 0);
    // With a threshold of 0.5 a direction presses at 0.5 and releases below 0.4; in between it
    // keeps its state.
    if (along >= t) pad_.set(control, it->second, true);
    else if (along < t - 0.1f) pad_.set(control, it->second, false);
  }
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      keyboard_.set(e.key.keysym.sym, lookup(map_.keyboard, e.key.keysym.sym), e.type == SDL_KEYDOWN);
      return true;
    case SDL_WINDOWEVENT:
      // Keys let go while another window had the focus would stay held.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keyboard_.clear();
      return false;
    case SDL_CONTROLLERDEVICEADDED:
      openFirstGamepad();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (e.cdevice.which == gamepadId_) {
        dropGamepad();
        openFirstGamepad();
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.which == gamepadId_)
        pad_.set(e.cbutton.button, lookup(map_.buttons, e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.which == gamepadId_) axis(e.caxis.axis, e.caxis.value / 32767.f);
      return true;
    default:
      return false;
  }
}

}  // namespace wf
