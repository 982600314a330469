/*
 * Runs both roles of a burst, split in start: a container only starts its timer, while a
 * projectile gathers its damage index, speed, lifetime and aim and then detaches. From there
 * update steers it until onTriggerEnter sets IsExplosion, which ends the steering, bars further
 * hits and keeps the timer from removing it.
 */
#include "src/player/MultiEffect.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/player/Controller.h"
#include "src/player/DamesManager.h"

namespace wf {

void MultiEffect::start() {
  rig = getComponent<Body>();
  anim = getComponent<Animator>();
  if (Parent) {
    startRoutine(Lifetime(TimeDestroyParent));
    return;
  }
  Player = world().find("Player");
  if (Player)
    if (auto* ctl = Player->getComponent<Controller>()) IndexDamage = ctl->CurrentAttack - 1;
  if (GameObject* container = gameObject().parent())
    if (auto* burst = container->getComponent<MultiEffect>()) {
      // Has to happen before the projectile detaches below, while the container is still its
      // parent.
      Speed = burst->Speed;
      TimeDestroy = burst->TimeDestroy;
    }
  if (UsedDirection)
    if (GameObject* aim = gameObject().findChild("Direction"))
      VectorSpeed = (aim->position() - gameObject().position()).normalized();
  // Leaving the container turns its mirror into this projectile's own scale,
  // so a burst fired facing left flies left.
  gameObject().setParent(nullptr);
  startRoutine(Lifetime(TimeDestroy));
}

Routine MultiEffect::Lifetime(float seconds) {
  co_await wait(seconds);
  // Once exploding, the object is left for the animation to remove, so the timer can't cut it
  // short.
  if (!IsExplosion) ObjDestroy();
}

void MultiEffect::update() {
  if (Parent || IsExplosion || !rig) return;
  // The aim has length 1, so Speed is the total speed: a direction of (0.6, 0.8) at 10 flies at
  // (6, 8). The straight flight below leaves the vertical speed alone.
  if (UsedDirection) rig->setVelocity(VectorSpeed * Speed);
  else rig->setVelocity({Speed * gameObject().localScale().x, rig->velocity().y});
}

void MultiEffect::onTriggerEnter(Collider& other) {
  if (Parent || IsExplosion) return;
  const std::string& tag = other.gameObject().tag();
  if (!DamesManager::IsEnemyTag(tag)) return;
  // IndexDamage was fixed at launch, so an attack begun during the flight doesn't change what this
  // hit deals.
  if (Player)
    if (auto* dm = Player->getComponent<DamesManager>()) dm->HandleDamageIndex(other, IndexDamage);
  IsExplosion = true;
  if (rig) rig->setConstraints(Constraints::FreezeAll);
  if (anim) anim->play("Explosion");
  else ObjDestroy();
}

void MultiEffect::ObjDestroy() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::MultiEffect;

WF_COMPONENT(MultiEffect) {
  WF_FIELDS(Parent, Speed, TimeDestroy, TimeDestroyParent, UsedDirection, VectorSpeed, IndexDamage,
            IsExplosion, Player);
  WF_METHODS(ObjDestroy);
}
