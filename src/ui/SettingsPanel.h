#pragma once
// The settings panel, opened from the main menu and from the pause menu. Its
// first page holds the sound switch, the music and effects volumes, the touch
// controls' size, opacity and hand, and on desktops the screen (full screen
// or a window size). Its second page lists the input map's actions with the
// key or button of each, for the keyboard or the gamepad: pressing one waits
// for the new key or button (Escape, or five seconds, gives up), a control
// that another action holds is refused by that action's name, and RESET puts
// the device's controls back. Every change is stored at once and used at once.
//
// Its children, found by name: the tabs "Tabs/General", "Tabs/Keyboard",
// "Tabs/Gamepad"; the pages "General" (rows "Sound", "Music", "Effects",
// "Size", "Opacity", "Hand", "Screen", "Window", each with a "Value" text,
// the toggles also a picture) and "Controls" (rows "Row0".. one per action,
// each with a "Label" text and a "Key" button with a "Label" of its own); and
// the "Status" line.
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class UIText;

class SettingsPanel : public Component {
 public:
  int page = 0;         // 0 the general page, 1 the keyboard's controls, 2 the gamepad's
  int waitingFor = -1;  // the action whose new control is awaited
  float waitLeft = 0;   // seconds before the wait gives up
  int Count = 0;
  Ref<Animator> ani;
  Sprite tabOn, tabOff;         // the tab of the page shown, and the others
  Sprite toggleOn, toggleOff;   // a switch that is on, and off

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void ShowPage(int page);
  void Sound();
  void Music(int step);
  void Effects(int step);
  void TouchSize(int step);
  void TouchOpacity(int step);
  void LeftHanded();
  void FullScreen();
  void WindowSize(int step);
  // Waits for the new key or button of the action on the page's device.
  void Remap(int action);
  void ResetControls();
  // Gives up a wait, or else closes the panel (the back key, the close button).
  void Back();
  void Close();
  // Called twice by the closing animation; the second call closes.
  void ClosePage();

  // Puts the stored settings to work: volumes, the touch controls of the
  // scene, the moved controls, the screen. Each scene's start calls it.
  static void ApplyStored(World& world);

 private:
  InputSource device() const { return page == 2 ? InputSource::Gamepad : InputSource::Keyboard; }
  void refresh();
  void setText(const std::string& path, const std::string& text);
  void setToggle(const std::string& path, bool on);
  void status(const std::string& text);
  void endWait();
  bool closing_ = false;
};

}  // namespace wf
