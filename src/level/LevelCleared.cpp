#include "src/level/LevelCleared.h"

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
  if (ani) ani->setTrigger("Back");
  Library::run().Myheart = 3;
  flag = true;
}

void LevelCleared::OnHome() { choose(Home); }
void LevelCleared::OnReload() { choose(Reload); }
void LevelCleared::OnNextLevel() { choose(NextLevel); }

void LevelCleared::OnClose() {
  if (++Count < 2) return;
  Count = 0;
  gameObject().setActive(false);
  if (Home) {
    world().loadScene("Main Scene");
  } else if (Reload) {
    world().loadScene(world().activeScene().buildIndex);
  } else if (GameObject* portal = world().find("hole(Clone)")) {
    if (auto* h = portal->getComponent<hole>()) h->startRoutine(h->load());
  }
  NextLevel = Reload = Home = false;
}

}  // namespace wf

using wf::LevelCleared;

WF_COMPONENT(LevelCleared) {
  WF_FIELDS(Count, Home, Reload, NextLevel);
  WF_METHODS(OnHome, OnReload, OnNextLevel, OnClose);
}
