/*
 * A touch by the player costs health and starts the explosion in place; the object then stays
 * until DestroyThis removes it. Minus is the latch both endings share: once it is set, further
 * touches do nothing and the timed removal gives up. AutoDead is read once, in start, so whoever
 * spawns the bomb must set it before that.
 */
#include "src/enemies/Enmity5.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr int kBlastChannel = 2;
constexpr int kBlastDamage = 50;
constexpr float kLife = 5;
}  // namespace

void Enmity5::start() {
  ani = getComponent<Animator>();
  const PlayerTarget target = PlayerTarget::find(world());
  if (target.object) {
    player = target.object;
    hm = target.health;
  }
  Audio = sharedChannel(world(), kBlastChannel);
  if (AutoDead) startRoutine(RemoveUnlessExploded());
}

Routine Enmity5::RemoveUnlessExploded() {
  co_await wait(kLife);
  // Read after the wait: a bomb that burst at 4.9 s must be left to its explosion, and DestroyThis
  // removes it instead.
  if (Minus) co_return;
  if (const Template* puff = fizzle.get()) world().spawn(*puff, gameObject().position());
  world().destroy(&gameObject());
}

void Enmity5::onTriggerEnter(Collider& other) {
  if (Minus || !other.gameObject().compareTag("Player")) return;
  // Taken from the way the player faces, not from the bomb's side: ps = -1 gives direction 1 and
  // an x offset of -0.2.
  const float ps = player ? facing(*player) : 1.f;
  if (hm) hm->MinusHealth({.damage = kBlastDamage, .direction = -ps, .knockBack = 0, .effectOffset = {0.2f * ps, -0.5f},
                           .source = &gameObject(), .heavy = true});
  if (ani) ani->play("Boom Explode");
  Minus = true;
  if (Audio) Audio->play(Explosion);
  // It bursts where it is: no more rolling or falling, and its fuse is out.
  if (auto* body = getComponent<Body>()) {
    body->setVelocity({0, 0});
    body->setKinematic(true);
  }
  for (Collider* c : gameObject().getComponents<Collider>())
    if (!c->isTrigger()) c->setEnabled(false);
  if (auto* fuse = getComponent<AudioSource>()) fuse->stop();
}

void Enmity5::DestroyThis() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::Enmity5;

WF_COMPONENT(Enmity5) {
  WF_FIELDS(Minus, AutoDead, Explosion, fizzle);
  WF_METHODS(DestroyThis);
}
