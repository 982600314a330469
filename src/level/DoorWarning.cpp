#include "src/level/DoorWarning.h"

#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"
#include "src/level/DoorPiece.h"

namespace wf {

void DoorWarning::start() {
  eh = getComponent<EnemysHealth>();
  doors_ = gameObject().findChild("doors");
  // Off the guard, so that they neither walk with it nor go when its body is removed.
  if (doors_) doors_->setParent(gameObject().parent());
  if (eh) listening_ = eh->died.subscribe([this](const Death&) { breakAll(); });
}

void DoorWarning::breakAll() {
  if (IsDead) return;
  IsDead = true;
  if (doors_) breakDoors(*doors_);
  playDoorBreak(world());
}

}  // namespace wf

using wf::DoorWarning;

WF_COMPONENT(DoorWarning) { WF_FIELDS(eh, IsDead); }
