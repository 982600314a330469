/*
 * Switches a list of objects on once, either by the zone's own trigger or through a CallOp placed
 * elsewhere; whichever fires is then removed.
 */
#include "src/level/Optimization.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace wf {

void Optimization::onTriggerEnter(Collider& other) {
  if (!IsEnable && other.gameObject().compareTag("Player")) ShowEnemys();
}

void Optimization::ShowEnemys() {
  // Checked here too, since CallOp calls in without passing the trigger's test.
  if (IsEnable) return;
  IsEnable = true;
  for (GameObject* obj : Objs)
    if (obj) obj->setActive(true);
  world().destroy(&gameObject());
}

void CallOp::onTriggerEnter(Collider& other) {
  if (IsPlayer || !other.gameObject().compareTag("Player")) return;
  IsPlayer = true;
  // If the zone is already gone, only this caller is removed.
  if (otz) otz->ShowEnemys();
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::CallOp;
using wf::Optimization;

WF_COMPONENT(Optimization) {
  WF_FIELDS(Objs, IsEnable);
  WF_METHODS(ShowEnemys);
}

WF_COMPONENT(CallOp) { WF_FIELDS(otz, IsPlayer); }
