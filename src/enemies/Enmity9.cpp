/*
 * Entering starts a routine that takes health at once and then after each TimeMinus. Leaving or
 * switching off only clears IsPlayer, which the routine checks before every further step.
 */
#include "src/enemies/Enmity9.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

void Enmity9::start() { hm = PlayerTarget::find(world()).health; }

void Enmity9::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !playerTouches_.enter(other) || !hm) return;
  IsPlayer = true;
  if (hm->currentHealth == 0) return;
  // Back in before the last drain's wait ran out: one drain, not two.
  stopRoutine(drain_);
  drain_ = startRoutine(Drain());
}

void Enmity9::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.exit(other)) IsPlayer = false;
}

void Enmity9::onDisable() {
  IsPlayer = false;
  playerTouches_ = {};
}

Routine Enmity9::Drain() {
  // With the defaults this costs 3 health every 0.1 s, about 30 a second, and it ends by itself
  // when health reaches exactly 0.
  while (IsPlayer && hm && hm->currentHealth != 0) {
    hm->MinusHealth({.damage = minusHealth, .direction = facing(gameObject()), .knockBack = 0,
                     .effectOffset = FixPosition, .source = &gameObject()});
    co_await wait(TimeMinus);
  }
}

}  // namespace wf

using wf::Enmity9;

WF_COMPONENT(Enmity9) {
  WF_FIELDS(IsPlayer, FixPosition, minusHealth);
  t.field("TimeMinus", &Enmity9::TimeMinus, wf::limits::above0(60));
}
