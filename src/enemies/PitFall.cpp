#include "src/enemies/PitFall.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"

namespace wf {

void PitFall::start() {
  eh = getComponent<EnemysHealth>();
  emh = getComponent<EnmitysHealth>();
  rig = getComponent<Body>();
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
  // A walker standing on ground with no vertical speed is probed only every
  // few frames: a level holds many walkers, most of them on flat ground. Its
  // last ground is always a place where a probe found ground.
  const bool resting = standing_ && rig && std::abs(rig->velocity().y) < kAtRest;
  if (resting && ++restingFrames_ % kRestingProbeEvery != 0) return;
  const LayerMask under = markersAt(feet(), kFeetRadius, anyOf({mask_deadGround, mask_ground}));
  if (found(under, mask_deadGround) || (hasFloor_ && feet().y < floor_)) {
    fall();
    return;
  }
  standing_ = found(under, mask_ground);
  if (standing_) LastGround = gameObject().position();
}

bool PitFall::fallingAway() const { return !standing_ && gameObject().position().y < LastGround.y - 0.5f; }

void PitFall::fall() {
  Fallen = true;
  // A kill at once, as a hazard's; the health's own death does the rest.
  if (emh) emh->MinusHealth({.damage = emh->CurrentHealth});
  if (eh) eh->ChangedHealth(Hit{.damage = eh->TotalHealth});
}

Vec2 PitFall::DropPlace(const GameObject& enemy) {
  const PitFall* pit = enemy.getComponent<PitFall>();
  return pit && (pit->Fallen || pit->fallingAway()) ? pit->LastGround : enemy.position();
}

}  // namespace wf

using wf::PitFall;

WF_COMPONENT(PitFall) {
  WF_FIELDS(Bottom, mask_deadGround, mask_ground, LastGround, Fallen);
}
