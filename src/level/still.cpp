/*
 * Runs a two-wave kill count in which deaths are first marked and then counted one at a time. An
 * enemy's death handler sets a flag in its slot, update() picks up a flag, and counted() raises
 * the number and starts the routine that refills the slot. IsCreate holds back further counting
 * until that refill ends. Reaching the wave's total starts showBoxs(), which moves Step on while
 * the camera and the player's health are held.
 */
#include "src/level/still.h"

#include <algorithm>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/enemies/EnemyKit.h"
#include "src/camera/MainCamera.h"
#include "src/level/Reveal.h"
#include "src/player/HealthManager.h"

namespace wf {

void still::start() {
  if (GameObject* panel = gameObject().child(0))
    if (GameObject* box = panel->child(0))
      if (GameObject* label = box->child(0)) total = label->getComponent<UIText>();
  hm = PlayerTarget::find(world()).health;
  mc = findMainCamera(world());
  for (int w : {1, 2}) {
    // The marks get their full size before any watch(), because each death handler keeps a
    // reference to its element and a later resize could leave it dangling.
    marks(w).resize(slots(w).size());
    for (size_t i = 0; i < slots(w).size(); ++i) watch(w, i);
  }
  fillEmpty(1);
  show();
}

void still::watch(int w, size_t i) {
  Slot& mark = marks(w)[i];
  mark.fallen = false;
  mark.death = {};
  if (GameObject* enemy = slots(w)[i]) mark.death = onDeath(*enemy, [&mark](const Death&) { mark.fallen = true; });
}

void still::fillEmpty(int w) {
  // A wave starts full: a slot left empty, or emptied before its wave, is no kill.
  for (size_t i = 0; i < slots(w).size(); ++i)
    if (!slots(w)[i] || marks(w)[i].fallen) spawnInto(i, w);
}

void still::spawnInto(size_t slot, int w) {
  // Areas are counted back from the last child: with four children, wave 1 uses child 3 and wave 2
  // child 2.
  const int spawnArea = gameObject().childCount() - w;
  const Template* kind = (w == 1 ? robot : Frog).get();
  GameObject* area = spawnArea >= 0 ? gameObject().child(spawnArea) : nullptr;
  if (!kind || !area) return;
  // An area without children gives an empty range, so the enemy appears exactly at the area's own
  // x.
  const float from = area->childCount() > 0 ? area->child(0)->position().x : area->position().x;
  const float to = area->position().x;
  const Vec2 at{Random::range(std::min(from, to), std::max(from, to)), area->position().y};
  slots(w)[slot] = world().spawn(*kind, at, gameObject().rotation());
  watch(w, slot);
}

void still::show() {
  if (total && size_t(Step) <= totals.size())
    total->text = std::to_string(CountDead) + "/" + std::to_string(totals[Step - 1]);
}

void still::update() {
  const int w = wave();
  // counted() sets IsCreate, which ends this loop; other fallen slots keep their flag for an
  // update after the respawn.
  for (size_t i = 0; i < marks(w).size() && !IsCreate; ++i)
    if (marks(w)[i].fallen) counted(i);
}

void still::counted(size_t slot) {
  if (size_t(Step) > totals.size()) return;  // finished: deaths count no more
  const int w = wave();
  marks(w)[slot].fallen = false;
  ++CountDead;
  const int needed = totals[Step - 1];
  // Kills can still be counted before showBoxs() moves Step on, so IsComplete keeps the routine
  // from being started twice.
  if (CountDead >= needed && hm && !IsComplete) {
    GameObject* reveals = gameObject().child(1);
    GameObject* sight = reveals ? reveals->child(Step - 1) : nullptr;
    holdCamera(mc, sight ? sight->position() : gameObject().position());
    hm->lockHealth = true;
    IsComplete = true;
    startRoutine(showBoxs());
  }
  CountDead = std::min(CountDead, needed);
  show();
  IsCreate = true;
  // The delay is 1 second in wave 1 and half a second in wave 2.
  startRoutine(CreateEnmity(slot, w, 1.f / float(Step)));
}

Routine still::CreateEnmity(size_t slot, int w, float delay) {
  co_await wait(delay);
  // If the wave changed during the delay, the old wave's slot stays unfilled, but IsCreate is
  // still cleared so counting can go on.
  if (Step == w) spawnInto(slot, w);
  IsCreate = false;
}

Routine still::showBoxs() {
  co_await wait(0.3f);
  GameObject* panel = gameObject().child(0);
  GameObject* reveals = gameObject().child(1);
  if (Step == 1) {
    if (reveals && reveals->child(0)) reveals->child(0)->setActive(true);
    if (GameObject* picture = panel ? panel->child(1) : nullptr)
      if (auto* sprite = picture->getComponent<SpriteRenderer>(); sprite && frog) sprite->sprite = frog;
    Step = 2;
    // Refilling also clears the flags of wave-2 enemies that fell early, so they don't count
    // toward the new total.
    fillEmpty(2);
    CountDead = 0;
    show();
    IsComplete = false;
  } else {
    if (reveals && reveals->child(1)) reveals->child(1)->setActive(true);
    if (panel) panel->setActive(false);
    Step = 3;
  }
  co_await wait(1);
  if (hm) hm->lockHealth = false;
  releaseCamera(mc);
}

void still::onDisable() {
  // Its respawn routine ended with it: nothing is pending any more.
  IsCreate = false;
}

}  // namespace wf

using wf::still;

WF_COMPONENT(still) {
  WF_FIELDS(enmitys1, enmitys2);
  // Step - 1 indexes this list, and Step 3 lying past its end is what stops the counting, so it
  // must hold exactly two entries.
  t.field("totals", &still::totals, [](const std::vector<int>& kills) {
    if (kills.size() != 2) return std::string("must hold the kills of wave 1 and wave 2");
    for (int k : kills)
      if (k < 1 || k > 1000) return std::string("each must be from 1 to 1000");
    return std::string();
  });
  WF_FIELDS(robot, Frog, frog, Step, CountDead, IsCreate, IsComplete, total, hm, mc);
  WF_METHODS(showBoxs);
}
