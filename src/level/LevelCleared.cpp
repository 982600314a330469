/*
 * Turns a button press into a scene change in two steps. choose records one flag and starts the
 * closing animation; OnClose, called by that animation, acts on the flag and clears all three.
 * OnNextLevel first asks nextLevelHeld, and if the level is not there it shows a message for three
 * seconds and leaves the panel open.
 */
#include "src/level/LevelCleared.h"

#include <charconv>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "src/core/Library.h"
#include "src/level/hole.h"
#include "src/player/HealthManager.h"

namespace wf {

void LevelCleared::start() {
  ani = getComponent<Animator>();
  if (GameObject* player = world().find("Player"))
    if (auto* hm = player->getComponent<HealthManager>()) hm->lockHealth = true;
}

void LevelCleared::choose(bool& flag) {
  // The first choice holds while the panel closes.
  if (Home || Reload || NextLevel) return;
  if (ani) ani->setTrigger("Back");
  // Every accepted choice sets this, home and replay included.
  Library::run().Myheart = 3;
  flag = true;
}

void LevelCleared::OnHome() { choose(Home); }
void LevelCleared::OnReload() { choose(Reload); }
void LevelCleared::OnNextLevel() {
  if (nextLevelHeld()) {
    choose(NextLevel);
    return;
  }
  if (!Coming) return;
  Coming->setActive(true);
  // A repeated press restarts the wait, so an earlier timer cannot hide the message too soon.
  stopRoutine(hideComing_);
  hideComing_ = startRoutine(HideComing());
}

// The portal leads to a level of this build; without a portal the choice
// goes ahead and only hides the panel.
bool LevelCleared::nextLevelHeld() {
  GameObject* portal = world().find("hole(Clone)");
  auto* h = portal ? portal->getComponent<hole>() : nullptr;
  if (!h) return true;
  const std::string_view prefix = "level";
  if (!h->scene.starts_with(prefix)) return false;
  int n = 0;
  const char* digits = h->scene.data() + prefix.size();
  auto [end, err] = std::from_chars(digits, h->scene.data() + h->scene.size(), n);
  // The whole rest of the name must be a number in range. With currentLevel at 5, "level5" passes,
  // while "level6", "level0", "level5b" and a bare "level" do not.
  return err == std::errc() && end == h->scene.data() + h->scene.size() && n >= 1 && n <= Library::run().currentLevel;
}

Routine LevelCleared::HideComing() {
  co_await wait(3);
  if (Coming) Coming->setActive(false);
}

void LevelCleared::OnClose() {
  // Count returns to 0 on the second call, so the panel can be used again.
  if (++Count < 2) return;
  Count = 0;
  gameObject().setActive(false);
  if (Home) {
    world().loadScene("Main Scene");
  } else if (Reload) {
    world().loadScene(world().activeScene().buildIndex);
  } else if (GameObject* portal = world().find("hole(Clone)")) {
    // The routine is started on the portal because this panel has just been switched off.
    if (auto* h = portal->getComponent<hole>()) h->startRoutine(h->load());
  }
  NextLevel = Reload = Home = false;
}

}  // namespace wf

using wf::LevelCleared;

WF_COMPONENT(LevelCleared) {
  WF_FIELDS(Count, Home, Reload, NextLevel, Coming);
  WF_METHODS(OnHome, OnReload, OnNextLevel, OnClose);
}
