/*
 * Kills the player on touch, while armed, by dealing damage equal to the health left.
 */
#include "src/enemies/pervent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

void pervent::start() { hm = PlayerTarget::find(world()).health; }

void pervent::onTriggerEnter(Collider& other) {
  if (!IsAction || !hm || !other.gameObject().compareTag("Player")) return;
  // Read at the moment of contact: a player with 70 left takes 70, without knockback.
  hm->MinusHealth({.damage = hm->currentHealth, .direction = facing(gameObject()), .knockBack = 0,
                   .source = &gameObject()});
}

}  // namespace wf

using wf::pervent;

WF_COMPONENT(pervent) { WF_FIELDS(IsAction); }
