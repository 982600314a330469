#pragma once
// The actions of the input map moved to other keys and buttons. The map the
// keyboard and gamepad go through is the file's, with each moved action's
// code taken from the controls that fed it there and given to the new one;
// every other feed (the arrows holding A/D/W/S, the sticks, the menus' codes)
// stays. A move onto a control that already feeds another action is refused
// with that action's name. The moves live for the run; who keeps them (the
// game's stored settings) gives them again at start.
//
// InputCapture waits for the next key or button of one device, for a settings
// screen asking "press the new key": while it waits, that device's presses go
// to it instead of to the key codes.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputMap.h"

namespace wf {

class InputBindings {
 public:
  // The file's actions, in its order.
  static const std::vector<InputAction>& actions();
  // The action named so, or -1.
  static int actionNamed(const std::string& name);

  // The control that feeds the action now on that device (Keyboard or Gamepad):
  // the moved one, or else the first of its own in the file.
  static int control(int action, InputSource device);
  static int defaultControl(int action, InputSource device);
  static bool moved(int action, InputSource device);

  // Moves the action onto the control; a control that feeds another action
  // refuses, and the other action's name comes back. Moving it onto its own
  // control of the file undoes the move.
  static std::optional<std::string> rebind(int action, InputSource device, int control);
  // Every action of the device (or of both) back to the file's.
  static void reset(std::optional<InputSource> device = std::nullopt);

  // The map with the moves: what SdlInput reads.
  static const InputMap& map();

  // A key or button number the device could send (SDL knows the key; a
  // controller button in SDL's range).
  static bool validControl(InputSource device, int control);
  // As a player reads it: "Space", "Q", "Left Shift"; "A", "LB", "D-pad left".
  static std::string controlName(InputSource device, int control);

 private:
  struct State {
    std::map<std::pair<int, int>, int> moves;  // (action, device) -> control
    std::optional<InputMap> map;
  };
  static State& state();
  static Key codeOf(const InputAction& a, InputSource device);
};

class InputCapture {
 public:
  // Waits for the device's next press; a new wait replaces the old.
  static void arm(InputSource device);
  static void cancel();
  static bool waiting();
  static std::optional<InputSource> device();
  // The control pressed since the wait began, once; the wait ends with it.
  static std::optional<int> take();
  // From the device's reader: true when the press was taken by a wait.
  static bool offer(InputSource device, int control);
  // Who hears of the presses a wait took (a run being recorded: they reach no key code).
  struct Listener {
    std::function<void(InputSource device, int control)> taken;
  };

 private:
  struct State {
    std::optional<InputSource> device;
    std::optional<int> got;
  };
  static State& state();
};

}  // namespace wf
