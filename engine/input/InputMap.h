#pragma once
// Which key codes the keyboard's keys and gamepad 1's buttons and sticks
// feed, read from assets/input.json (names as SDL spells them).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace wf {

// Something a player may move to another key or button: the code each device
// feeds for it, and the controls of the file that feed it (SDL keycodes,
// SDL_GameControllerButton numbers).
struct InputAction {
  std::string name;
  Key key = Key::A;
  Key button = Key::Button0;
  std::vector<int> keys;
  std::vector<int> buttons;
};

struct InputMap {
  std::map<int, std::vector<Key>> keyboard;  // SDL_Keycode -> keys
  std::map<int, std::vector<Key>> buttons;   // SDL_GameControllerButton -> keys
  // (SDL_GameControllerAxis, direction -1 or +1) -> keys
  std::map<std::pair<int, int>, std::vector<Key>> axes;
  float axisThreshold = 0.5f;
  std::vector<InputAction> actions;

  // Throws LoadError naming the file and the entry that is wrong.
  static InputMap load(const std::filesystem::path& file);
  // assets/input.json, read once.
  static const InputMap& standard();
};

}  // namespace wf
