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
  auto it = down_.find(control);
  if ((it != down_.end()) == down) return;  // key repeats, a stick wobbling past the line twice
  // A control lets go of the codes it held, whatever the map says by now.
  std::vector<Key> codes = down ? keys : it->second;
  if (down) down_[control] = keys;
  else down_.erase(it);
  for (Key k : codes) {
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
  const InputMap& m = map();
  float t = m.axisThreshold;
  // A little slack on the way back so a stick resting on the line doesn't chatter.
  for (int dir : {-1, 1}) {
    auto it = m.axes.find({axis, dir});
    if (it == m.axes.end()) continue;
    float along = value * float(dir);
    long control = kAxisBase + axis * 2 + (dir > 0);
    if (along >= t) pad_.set(control, it->second, true);
    else if (along < t - 0.1f) pad_.set(control, it->second, false);
  }
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      // Escape gives up a wait for a key, and goes back as ever.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && InputCapture::waiting()) InputCapture::cancel();
      if (e.type == SDL_KEYDOWN && InputCapture::offer(InputSource::Keyboard, int(e.key.keysym.sym))) {
        Input::setLastDevice(InputSource::Keyboard);
        return true;
      }
      keyboard_.set(e.key.keysym.sym, lookup(map().keyboard, e.key.keysym.sym), e.type == SDL_KEYDOWN);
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
      if (e.cbutton.which != gamepadId_) return true;
      if (e.type == SDL_CONTROLLERBUTTONDOWN && InputCapture::offer(InputSource::Gamepad, int(e.cbutton.button))) {
        Input::setLastDevice(InputSource::Gamepad);
        return true;
      }
      pad_.set(e.cbutton.button, lookup(map().buttons, e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.which == gamepadId_) axis(e.caxis.axis, e.caxis.value / 32767.f);
      return true;
    default:
      return false;
  }
}

}  // namespace wf
