/*
 * The player's touch lights the fuse through the Explode animation, whose event calls Explosion to
 * deal the damage and start the removal. IsPlayer follows her on and off the mine, while
 * IsExplosion stays set once lit, so stepping off spares her but does not stop the blast.
 */
#include "src/enemies/Enmity11.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr int kBlastDamage = 200;
constexpr float kThrownUp = 20;
constexpr float kRemoveAfter = 1;
constexpr int kBlastChannel = 2;
}  // namespace

void Enmity11::start() {
  ani = getComponent<Animator>();
  rig = getComponent<Body>();
  hm = PlayerTarget::find(world()).health;
}

void Enmity11::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !touching_.enter(other)) return;
  IsPlayer = true;
  IsExplosion = true;
  if (ani) ani->setTrigger("Explode");
  if (auto* own = getComponent<AudioSource>(); own && arming && !own->isPlaying()) own->play(arming);
}

void Enmity11::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && touching_.exit(other)) IsPlayer = false;
}

void Enmity11::Explosion() {
  if (rig) {
    rig->setKinematic(false);
    setVelocityY(rig, kThrownUp);
  }
  if (IsPlayer && hm) hm->MinusHealth({.damage = kBlastDamage, .direction = facing(gameObject()), .knockBack = 0,
                                        .source = &gameObject(), .heavy = true});
  // Played on a shared channel because the mine's own source goes away with it a second later.
  if (AudioSource* shared = sharedChannel(world(), kBlastChannel); shared && blast) shared->play(blast);
  startRoutine(RemoveSoon());
}

Routine Enmity11::RemoveSoon() {
  co_await wait(kRemoveAfter);
  world().destroy(&gameObject());
}

// Being switched off ends the wait in RemoveSoon, so a lit mine is destroyed here instead of
// coming back half spent. The removing() test skips a mine whose removal is already under way.
void Enmity11::onDisable() {
  if (IsExplosion && !gameObject().removing()) world().destroy(&gameObject());
}

}  // namespace wf

using wf::Enmity11;

WF_COMPONENT(Enmity11) {
  WF_FIELDS(IsPlayer, IsExplosion, arming, blast);
  WF_METHODS(Explosion);
}
