#include "src/ui/Information.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "src/ads/ADS.h"
#include "src/core/Library.h"
#include "src/ui/SettingsPanel.h"

namespace wf {

void Information::start() {
  Library::run().TotalWishorb = 0;
  AudioListener::setVolume(float(Library::GetSound()));
  SettingsPanel::ApplyStored(world());
  if (GameObject* icon = gameObject().findChild("ICoins")) {
    ICoins = icon->getComponent<UIImage>();
    iCoinsAnimator = icon->getComponent<Animator>();
  }
  UpdataCoins(0);
  defTCoins = TCoins ? TCoins->text : "";
  if (TTime) TTime->text = timeText();
  startRoutine(CountTime());
}

Routine Information::CountTime() {
  while (IsCountTime) {
    co_await wait(1);
    ++MyTime;
    // The clock stays at the time the level-cleared panel read.
    if (TTime && IsCountTime) TTime->text = timeText();
  }
}

// The level-cleared panel is the HUD's last child.
bool Information::levelClearedShown() const {
  const GameObject& me = gameObject();
  GameObject* last = me.childCount() > 0 ? me.child(me.childCount() - 1) : nullptr;
  return last && last->activeSelf();
}

void Information::update() {
  // Over the level-cleared panel the back key does nothing: a pause behind it
  // would stop the game time its closing animation runs on.
  if (Input::pressed(Key::Escape) && Library::heart() > 0 && !levelClearedShown()) {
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

std::string Information::timeText() const {
  // Minutes are not cut to two digits: 6000 s read 100:00.
  return format("{0:00}", MyTime / 60) + ":" + format("{0:00}", MyTime % 60);
}

std::string Information::GetTime() {
  IsCountTime = false;
  return timeText();
}

void Information::ShowVideoADS() {
  if (GameObject* cam = world().findWithTag("MainCamera"))
    if (auto* ads = cam->getComponent<ADS>()) ads->PlayRewardVideo();
}

}  // namespace wf

using wf::Information;

WF_COMPONENT(Information) {
  WF_FIELDS(TCoins, TTime, PauseMenu, loseMenu, ctf, IsCountTime, MyTime, defTCoins);
  WF_METHODS(UpdataCoins, ShowVideoADS);
}
