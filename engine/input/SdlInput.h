#pragma once
// The keyboard and gamepad 1 from SDL's events, turned into key codes
// through the input map (by default the file's with the player's moves,
// InputBindings::map()). Several physical keys may feed one key code (the
// arrows and A/D/W/S); the code is held while any of them is. A key or button
// that InputCapture waits for goes to it instead.
#include <map>

#include <SDL.h>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"

namespace wf {

class SdlInput {
 public:
  SdlInput() = default;
  explicit SdlInput(const InputMap& map) : fixed_(&map) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // True when the event was keyboard, gamepad or focus and has been taken.
  bool handle(const SDL_Event& event);

  // The controller instance taken as gamepad 1 (-1: none). Opened on its own
  // when one is plugged in; tests name an instance to feed made-up events.
  SDL_JoystickID gamepad() const { return gamepadId_; }
  void useGamepad(SDL_JoystickID id);

 private:
  // Physical controls of one source and the key codes they hold.
  class Presses {
   public:
    explicit Presses(InputSource source) : source_(source) {}
    void set(long control, const std::vector<Key>& keys, bool down);
    void clear();

   private:
    InputSource source_;
    std::map<long, std::vector<Key>> down_;  // with the codes each held when it went down
    std::map<Key, int> count_;
  };

  void openFirstGamepad();
  void dropGamepad();
  void axis(int axis, float value);

  const InputMap& map() const { return fixed_ ? *fixed_ : InputBindings::map(); }
  const InputMap* fixed_ = nullptr;
  Presses keyboard_{InputSource::Keyboard};
  Presses pad_{InputSource::Gamepad};
  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID gamepadId_ = -1;
};

}  // namespace wf
