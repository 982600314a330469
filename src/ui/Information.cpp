#include "src/ui/Information.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/ads/ADS.h"
#include "src/core/Library.h"

namespace wf {

void Information::start() {
  Library::TotalWishorb = 0;
  AudioListener::setVolume(float(Library::GetSound()));
  ICoins = gameObject().findChild("ICoins");
  if (ICoins) iCoinsAnimator = ICoins->getComponent<Animator>();
  UpdataCoins(0);
  defTCoins = TCoins ? TCoins->text : "";
  startRoutine(CountTime());
}

Routine Information::CountTime() {
  while (IsCountTime) {
    co_await wait(1);
    ++MyTime;
  }
}

void Information::update() {
  if (Input::pressed(Key::Escape) && Library::heart() > 0) {
    if (!ctf) ctf = world().find("Touch Overlay");
    if (ctf) ctf->setActive(false);
    world().setTimeScale(0);
    if (PauseMenu) PauseMenu->setActive(true);
  }
  if (TCoins && TCoins->text != defTCoins) {
    defTCoins = TCoins->text;
    if (iCoinsAnimator) iCoinsAnimator->setTrigger("Plus");
  }
}

void Information::UpdataCoins(int Number) {
  Library::SetCoins(Number);
  if (TCoins) TCoins->setFormatted("{0:00}", Library::GetCoins());
}

std::string Information::GetTime() {
  IsCountTime = false;
  return format("{0:00}", MyTime / 60) + ":" + format("{0:00}", MyTime % 60);
}

void Information::ShowVideoADS() {
  if (GameObject* cam = world().findWithTag("MainCamera"))
    if (auto* ads = cam->getComponent<ADS>()) ads->PlayRewardVideo();
}

void Menus::start() { MySound(0); }

void Menus::MySound(int set) {
  bool off = set == Library::GetSound();
  Library::SetSound(off ? 0 : 1);
  if (Tsound) Tsound->text = off ? "Sound : OFF" : "Sound : ON";
  AudioListener::setVolume(off ? 0.f : 1.f);
}

void Menus::Resume() {
  if (ctf) ctf->setActive(true);
  world().setTimeScale(1);
  gameObject().setActive(false);
}

void Menus::Restart() {
  world().setTimeScale(1);
  Library::Myheart = 3;
  world().loadScene(world().activeScene().buildIndex);
}

void Menus::Exit() {
  world().setTimeScale(1);
  Library::Myheart = 3;
  world().loadScene("Main Scene");
}

}  // namespace wf

using wf::Information;
using wf::Menus;

WF_COMPONENT(Information) {
  t.field("TCoins", &Information::TCoins).field("PauseMenu", &Information::PauseMenu);
  t.field("loseMenu", &Information::loseMenu).field("ctf", &Information::ctf);
  t.field("IsCountTime", &Information::IsCountTime).field("MyTime", &Information::MyTime);
  t.method("UpdataCoins", &Information::UpdataCoins).method("ShowVideoADS", &Information::ShowVideoADS);
}

WF_COMPONENT(Menus) {
  t.field("ctf", &Menus::ctf).field("Tsound", &Menus::Tsound);
  t.method("MySound", &Menus::MySound).method("GetSound", &Menus::GetSound).method("SetSound", &Menus::SetSound);
  t.method("Resume", &Menus::Resume).method("Restart", &Menus::Restart).method("Exit", &Menus::Exit);
}
