/*
 * Drives a crawling creature through one shared field, Speed: update() applies it to the body each
 * frame, while the looping Flash() routine changes it to stop, charge and resume. Death is checked
 * first in update(), so a dead one neither turns nor hurts.
 */
#include "src/bosses/Beetle.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "src/bosses/Creatures.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"
#include "src/enemies/EnmitysHealth.h"

namespace wf {

namespace {
constexpr float kStopBeforeCharge = 0.3f;
constexpr float kCharge = 1;
}  // namespace

void Beetle::onEnable() {
  // The first enabling is its creation; the charge routine starts with it.
  if (++Count > 1 && started_) onFlash = startRoutine(Flash());
}

void Beetle::start() {
  rig = getComponent<Body>();
  anim = getComponent<Animator>();
  box = getComponent<BoxCollider>();
  eh_ = getComponent<EnmitysHealth>();
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  hm = target.health;
  onFlash = startRoutine(Flash());
  started_ = true;
}

bool Beetle::IsGround() const { return atTurningMarker(Right.get()); }
bool Beetle::IsPlayer() const { return playerInBox(box.get()); }

void Beetle::update() {
  GameObject& self = gameObject();
  if (eh_ && eh_->Isdead) {  // a dead beetle lies still and hurts no one
    setVelocityX(rig.get(), 0);
    return;
  }
  if (IsGround()) turnAround(self);
  if (!IsPlayer()) {
    isDamge = false;
  } else if (!isDamge) {
    isDamge = true;
    if (anim) anim->setTrigger("Flicker");
    hurtOnContact(hm.get(), Damage, self);
  }
  setVelocityX(rig.get(), Speed * facing(self));
}

Routine Beetle::Flash() {
  for (;;) {
    co_await wait(Random::range(Time.x, Time.y));
    if (anim) anim->setBool("Flash", true);
    // The pace must be saved before it is zeroed. With Speed 7 it goes to 0 for 0.3 seconds, 14
    // for one second, then back to 7.
    DefSpeed = Speed;
    Speed = 0;
    co_await wait(kStopBeforeCharge);
    Speed = 2 * DefSpeed;
    co_await wait(kCharge);
    Speed = DefSpeed;
    if (anim) anim->setBool("Flash", false);
  }
}

void Beetle::onDisable() {
  // Switched off in the middle of a charge: it wakes at its own pace.
  if (DefSpeed != 0) {
    // DefSpeed is 0 until the first charge, when there is no pace to restore. Without this, a
    // beetle switched off in mid-charge would wake with 0 or 14, and the next Flash() would save
    // that as its normal pace.
    Speed = DefSpeed;
    stopRoutine(onFlash);
  }
  if (anim) anim->setBool("Flash", false);
}

}  // namespace wf

using wf::Beetle;

WF_COMPONENT(Beetle) { WF_FIELDS(Right, Speed, DefSpeed, Time, Damage, Count, isDamge); }
