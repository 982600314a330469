#pragma once
// The pause menu: sound switch, resume, restart, exit. The lose menu's
// restart and home buttons call Restart and Exit here too.
#include "engine/scene/Component.h"

namespace wf {

class UIText;

class Menus : public Component {
 public:
  Ref<GameObject> ctf;  // the touch controls that Resume brings back
  Ref<UIText> Tsound;
  Ref<GameObject> settings;  // the settings panel the pause menu opens

  void start() override;
  // The label follows the switch, which the settings panel may flip too.
  void update() override;
  // With the stored setting: switches the sound off; otherwise on. 0 shows
  // the stored state, 1 toggles it.
  void MySound(int set);
  void GetSound() { MySound(0); }
  void SetSound() { MySound(1); }
  void Resume();
  void OpenSettings();
  void Restart();
  void Exit();
};

}  // namespace wf
