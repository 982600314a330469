#include "src/enemies/Enmity2.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr int kBlastChannel = 1;
constexpr int kBlastDamage = 30;
constexpr float kFlightLife = 5, kFallLife = 2;
constexpr float kShotUp = 15;
constexpr float kFallGravity = 3;  // it hangs weightless until then
}  // namespace

void Enmity2::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  eh = getComponent<EnmitysHealth>();
  Audio = sharedChannel(world(), kBlastChannel);
}

void Enmity2::update() {
  if (!stop && touches(turn, Distance, mask_player)) {
    stop = true;
    Speed = DefaultSpeed;
    if (eh) autodead = eh->RemoveLater(kFlightLife);
    if (ani) ani->setBool("Fly", true);
    if (auto* own = getComponent<AudioSource>(); own && Launch) own->play(Launch);
  }
  if (!dead) setVelocityX(rig, Speed * facing(gameObject()));
}

void Enmity2::onTriggerEnter(Collider& other) {
  // A bird already falling from its death blow cannot blow up, even before
  // its death animation has said so.
  if (!other.gameObject().compareTag("Player") || dead || explode || (eh && eh->Isdead)) return;
  if (eh) eh->stopRoutine(autodead);
  Speed = 0;
  setVelocityX(rig, 0);
  // It bursts where it is; what is left is fire, not a body to bump into.
  for (Collider* c : gameObject().getComponents<Collider>())
    if (!c->isTrigger()) c->setEnabled(false);
  explode = true;
  if (eh) {
    eh->Isdead = true;  // what follows pays no coins
    eh->MinusHealth({.damage = 1, .effectAt = {0, 0}, .source = &gameObject()});
  }
  if (ani) ani->play("Explode");
  if (auto* hm = other.gameObject().getComponent<HealthManager>())
    hm->MinusHealth({.damage = kBlastDamage, .direction = 2, .knockBack = 5, .source = &gameObject(), .heavy = true});
  if (Audio) Audio->play(Explosion);
}

void Enmity2::BirdDead() {
  if (dead || explode) return;
  dead = true;
  if (rig) {
    // Free of its level flight first: a frozen axis would hold the rise back.
    rig->setConstraints(Constraints::None);
    rig->setConstraints(Constraints::FreezeRotation);
    rig->setGravityScale(kFallGravity);
    rig->setVelocity({0, kShotUp});
  }
  if (eh) {
    eh->stopRoutine(autodead);
    eh->AutoDestroy(kFallLife);
  }
}

}  // namespace wf

using wf::Enmity2;

WF_COMPONENT(Enmity2) {
  WF_FIELDS(turn, mask_player, stop, dead, explode, Speed, DefaultSpeed, Explosion, Launch);
  t.field("Distance", &Enmity2::Distance, wf::limits::above0(50));
  WF_METHODS(BirdDead);
}
