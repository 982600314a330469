/*
 * Switches region content by the player's side of a border, but only while the player touches it;
 * after that the last state stays. The manager sets all borders at once for a given object.
 */
#include "src/level/BigOptimization.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace wf {

void BigOptimization::start() { player = world().find("Player"); }

void BigOptimization::update() {
  if (!IsPlayer || !player) return;
  const Vec2 p = player->position(), here = gameObject().position();
  // The first matching side wins: with Top and Left both set, a player above and to the left gets
  // E1.
  if (Top && p.y > here.y) SetObjActive(E1);
  else if (Bottom && p.y < here.y) SetObjActive(E2);
  else if (Left && p.x < here.x) SetObjActive(E3);
  else if (Right && p.x > here.x) SetObjActive(E4);
}

void BigOptimization::onTriggerEnter(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.enter(other)) IsPlayer = true;
}

void BigOptimization::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.exit(other)) IsPlayer = false;
}

void BigOptimization::SetObjActive(bool active) {
  // Update asks every frame, so an unchanged state is left alone.
  if (Obj && Obj->activeSelf() != active) Obj->setActive(active);
}

void OptimizationManager::CallBigOptimization(GameObject* Obj) {
  auto* own = Obj ? Obj->getComponent<BigOptimization>() : nullptr;
  GameObject* content = own ? own->Obj.get() : nullptr;
  for (BigOptimization* border : BigOptimizations) {
    if (!border) continue;
    // Borders sharing the content must match too, or a later one would switch off what an earlier
    // one left on.
    border->SetObjActive(&border->gameObject() == Obj || (content && border->Obj.get() == content));
  }
}

}  // namespace wf

using wf::BigOptimization;
using wf::OptimizationManager;

WF_COMPONENT(BigOptimization) { WF_FIELDS(Obj, Top, Bottom, Left, Right, E1, E2, E3, E4, IsPlayer, player); }

WF_COMPONENT(OptimizationManager) {
  WF_FIELDS(BigOptimizations);
  WF_METHODS(CallBigOptimization);
}
