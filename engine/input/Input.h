#pragma once
// Key states per frame: held, pressed this frame, released this frame. Every
// source (keyboard, gamepad, touch controls, scripted input) reports the same
// key codes; a key is held while any source holds it.
#include <array>
#include <bitset>
#include <optional>
#include <string>

namespace wf {

enum class Key : int {
  A, D, W, S, Space, J, I, K, L, Escape, Enter, Left, Right, Up, Down, F11, Back,
  Button0, Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9,
  Button10, Button11, Button12, Button13, Button14, Button15, Button16, Button17, Button18, Button19,
  Count
};

enum class InputSource : int { Keyboard, Gamepad, Touch, Script, Count };

class Input {
 public:
  static bool held(Key key);
  static bool pressed(Key key);
  static bool released(Key key);

  // Sources report changes as they happen.
  static void setDown(InputSource source, Key key, bool down);
  static void releaseAll(InputSource source);
  // Called once at the start of every frame: turns the changes into this frame's states.
  static void beginFrame();
  // This frame's presses are taken (a menu's button pressed by a key): nothing
  // else reads them as pressed; the keys stay held.
  static void takePresses();
  // The changes waiting for the next frame, and whether any source holds the key now (for recording a run).
  static bool goingDown(Key key);
  static bool goingUp(Key key);
  static bool heldNow(Key key);
  static void reset();

  // The device the player used last: the source of the latest key press.
  // Scripted input stands in for a device and leaves it as it is. It starts
  // as the platform's own: touch on phones, the keyboard elsewhere.
  static InputSource lastDevice();
  static void setLastDevice(InputSource device);
  static std::optional<InputSource> deviceNamed(const std::string& name);  // "keyboard", "gamepad", "touch"

  static std::optional<Key> keyNamed(const std::string& name);
  static const char* nameOf(Key key);

 private:
  static constexpr int kKeys = int(Key::Count);
  struct State {
    std::array<std::bitset<kKeys>, int(InputSource::Count)> sources;
    std::bitset<kKeys> wentDown, wentUp;  // since the last frame began
    std::bitset<kKeys> held, pressed, released;
    InputSource lastDevice = firstDevice();
  };
  static InputSource firstDevice();
  static State& state();
};

}  // namespace wf
