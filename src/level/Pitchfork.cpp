/*
 * Polls the health beside it and acts once on death, either striking the linked boss or showing an
 * object.
 */
#include "src/level/Pitchfork.h"

#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"

namespace wf {

void Pitchfork::onEnable() { eh = getComponent<EnemysHealth>(); }

void Pitchfork::update() {
  if (!eh || !eh->IsDead || IsDead) return;
  if (IsBoss) {
    // The damage equals the boss's full health, however much it has left.
    if (Health) Health->ChangedHealth(Hit{.damage = Health->TotalHealth, .source = &gameObject()});
  } else if (obj) {
    obj->setActive(true);
  }
  // Set even when nothing was linked.
  IsDead = true;
}

void Pitchfork::DestroyThis() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::Pitchfork;

WF_COMPONENT(Pitchfork) {
  WF_FIELDS(IsBoss, Health, obj, IsDead);
  WF_METHODS(DestroyThis);
}
