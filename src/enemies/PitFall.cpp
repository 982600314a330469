#include "src/enemies/PitFall.h"

#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"

namespace wf {

void PitFall::start() {
  eh = getComponent<EnemysHealth>();
  emh = getComponent<EnmitysHealth>();
  LastGround = gameObject().position();
  if (GameObject* map = world().find("Limit Map")) {
    hasFloor_ = true;
    floor_ = map->position().y - kBelowLevel;
  }
}

Vec2 PitFall::feet() const { return Bottom ? Bottom->position() : gameObject().position(); }

bool PitFall::dead() const { return (eh && eh->IsDead) || (emh && emh->Isdead); }

void PitFall::update() {
  if (Fallen || dead()) return;
  const Vec2 at = feet();
  if (Physics::overlapCircle(at, 0.15f, mask_deadGround) || (hasFloor_ && at.y < floor_)) {
    fall();
    return;
  }
  if (onGround()) LastGround = gameObject().position();
}

bool PitFall::onGround() const { return Physics::overlapCircle(feet(), 0.15f, mask_ground) != nullptr; }

bool PitFall::fallingAway() const {
  return gameObject().position().y < LastGround.y - 0.5f && !onGround();
}

void PitFall::fall() {
  Fallen = true;
  // A kill at once, as a hazard's; the health's own death does the rest.
  if (emh) emh->MinusHealth(emh->CurrentHealth, {0, 0}, false);
  if (eh) eh->ChangedHealth(-eh->TotalHealth);
}

Vec2 PitFall::DropPlace(const GameObject& enemy) {
  const PitFall* pit = enemy.getComponent<PitFall>();
  return pit && (pit->Fallen || pit->fallingAway()) ? pit->LastGround : enemy.position();
}

}  // namespace wf

using wf::PitFall;

WF_COMPONENT(PitFall) {
  t.field("Bottom", &PitFall::Bottom).field("mask_deadGround", &PitFall::mask_deadGround);
  t.field("mask_ground", &PitFall::mask_ground).field("LastGround", &PitFall::LastGround);
  t.field("Fallen", &PitFall::Fallen);
}
