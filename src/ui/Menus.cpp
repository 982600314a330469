/*
 * Runs the pause menu: the sound switch, the settings panel and the ways out. Resume, Restart and
 * Exit each put the time scale back to 1, as the pause had set it to 0 and the game would stay
 * frozen. Restart and Exit also set Myheart to 3 before they load a scene.
 */
#include "src/ui/Menus.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/ui/Information.h"

namespace wf {

void Menus::start() {
  // Without its own reference the menu brings back the controls the HUD hid.
  if (!ctf)
    if (auto* info = gameObject().getComponentInParent<Information>()) ctf = info->ctf;
  MySound(0);
}

// Passing 1 flips the switch: stored 1 matches and goes off, stored 0 does not and goes on.
// Passing 0 keeps it, since stored 0 matches and stays off while stored 1 stays on; start uses
// that to apply the stored setting.
void Menus::MySound(int set) {
  bool off = set == Library::GetSound();
  Library::SetSound(off ? 0 : 1);
  if (Tsound) Tsound->text = off ? "Sound : OFF" : "Sound : ON";
  AudioListener::setVolume(off ? 0.f : 1.f);
}

void Menus::update() {
  if (Tsound) Tsound->text = Library::GetSound() == 1 ? "Sound : ON" : "Sound : OFF";
}

void Menus::OpenSettings() {
  if (settings) settings->setActive(true);
}

void Menus::Resume() {
  // Not from under the settings panel.
  if (settings && settings->activeSelf()) return;
  if (ctf) ctf->setActive(true);
  world().setTimeScale(1);
  gameObject().setActive(false);
}

void Menus::Restart() {
  world().setTimeScale(1);
  Library::run().Myheart = 3;
  world().loadScene(world().activeScene().buildIndex);
}

void Menus::Exit() {
  world().setTimeScale(1);
  Library::run().Myheart = 3;
  world().loadScene("Main Scene");
}

}  // namespace wf

using wf::Menus;

WF_COMPONENT(Menus) {
  WF_FIELDS(ctf, Tsound, settings);
  WF_METHODS(MySound, GetSound, SetSound, Resume, OpenSettings, Restart, Exit);
}
