/*
 * A caster times the rings, and the bolts aim, fly and end by themselves. Touches set UnLock;
 * while it holds, update() starts ring(), which spawns Effect on the player and clears IsCreate so
 * that the next can start. A bolt fixes its direction in start() and flies along it until a touch
 * or its timer.
 */
#include "src/bosses/Disciple.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/bosses/CallHole.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "src/ui/BossBar.h"

namespace wf {

void Disciple::start() {
  Player = PlayerTarget::find(world()).object;
  if (GameObject* root = gameObject().parent()) ch = root->getComponent<CallHole>();
  eh = gameObject().getComponentInParent<EnemysHealth>();
}

void Disciple::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !touches_.enter(other)) return;
  UnLock = true;
  if (!shown_ && !(eh && eh->IsDead)) {
    shown_ = true;
    BossBar::follow(world(), eh, Title);
  }
}

void Disciple::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && touches_.exit(other)) UnLock = false;
}

void Disciple::update() {
  const bool dead = eh && eh->IsDead;
  if (GameObject* root = gameObject().parent(); root && !dead) faceWithSprite(*root, Player.get());
  if (dead && !IsDead) {
    IsDead = true;
    if (ch) ch->InstanceHole();
  }
  // IsCreate goes up before the routine starts, or each frame of the wait would start one more
  // ring.
  if (!IsCreate && UnLock && Player && !dead) {
    IsCreate = true;
    startRoutine(ring());
  }
  if (dead) UnLock = false;
}

Routine Disciple::ring() {
  // The warning is taken out of the wait, not added to it: 3 and 0.6 give waits of 2.4 and 0.6,
  // while a WarnTime of 5 is held to 3.
  const float warn = std::clamp(WarnTime, 0.f, TimeCreate);
  co_await wait(TimeCreate - warn);
  auto* animator = gameObject().getComponentInParent<Animator>();
  const bool ready = Player && UnLock && !(eh && eh->IsDead);
  if (ready) {
    if (animator) animator->play("Cast");
    if (auto* voice = gameObject().getComponentInParent<AudioSource>(); voice && SoundCast) voice->play(SoundCast);
  }
  co_await wait(warn);
  // Asked afresh, since she may have left or the disciple died during the warning.
  if (Player && UnLock && !(eh && eh->IsDead))
    if (const Template* effect = Effect.get()) world().spawn(*effect, Player->position());
  IsCreate = false;
}

void DiscipleEffect::start() {
  Player = PlayerTarget::find(world()).object;
  if (!Player) {
    Remove();
    return;
  }
  rig = getComponent<Body>();
  anim = getComponent<Animator>();
  GameObject& self = gameObject();
  Vec2 to = Player->position() - self.position();
  Distace = to.normalized();
  // Turned once toward its way, part of the way: the ring lays its bolts pointing
  // inward already, and the bolt's art points along +x.
  const float goal = std::atan2(to.y, to.x) * 180.f / 3.14159265f;
  // The remainder turns the short way round: a goal of 170 from a rotation of -170 differs by 340,
  // which becomes -20.
  const float delta = std::remainder(goal - self.rotation(), 360.f);
  // At Speed 15 and a frame of 1/60 s the share is 0.25, so 40 degrees off turns by 10; the flight
  // follows Distace, not this rotation.
  self.setRotation(self.rotation() + delta * std::min(1.f, world().time().deltaTime * Speed));
  invoke("AutoDestroy", TimeDestroy);
}

void DiscipleEffect::update() {
  if (rig) rig->setVelocity(IsExplosion ? Vec2{0, 0} : Distace * Speed);
}

void DiscipleEffect::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || IsExplosion || !Player) return;
  // Raised before the blow, so that a second touch deals nothing and update() stops the bolt.
  IsExplosion = true;
  if (anim) {
    anim->setEnabled(true);
    anim->play("Burst");
  }
  if (auto* health = Player->getComponent<HealthManager>(); playerStanding(health))
    health->MinusHealth({.damage = Damage, .direction = gameObject().localScale().x, .knockBack = 5,
                         .source = &gameObject()});
}

void DiscipleEffect::AutoDestroy() {
  if (!IsExplosion) Remove();
}

void DiscipleEffect::Remove() {
  // Bolts of one ring often end in one frame: those already going do not count.
  going_ = true;
  GameObject* parent = gameObject().parent();
  // With two bolts of three already going, the third counts none left and takes the parent; a
  // child that is no bolt counts as left and keeps it.
  int left = 0;
  if (parent)
    for (GameObject* bolt : parent->children()) {
      auto* other = bolt->getComponent<DiscipleEffect>();
      left += !(other && other->going_);
    }
  if (parent && left == 0) world().destroy(parent);
  else world().destroy(&gameObject());
}

}  // namespace wf

using wf::Disciple;
using wf::DiscipleEffect;

WF_COMPONENT(Disciple) {
  WF_FIELDS(Effect, TimeCreate, IsCreate, UnLock, IsDead, WarnTime, SoundCast, Title);
}

WF_COMPONENT(DiscipleEffect) {
  WF_FIELDS(Speed, TimeDestroy, Damage, IsExplosion, Distace);
  WF_METHODS(AutoDestroy, Remove);
}
