/*
 * Runs one attack effect in one of two ways, chosen by Single. A ball gets its velocity in start()
 * and strikes through its trigger; a beam is stretched by update() and strikes through one raycast
 * in BeamTest(). Both deal their blow in HandleAttack(), which reads the tables of we, and both
 * start RemoveAfter() as their time limit.
 */
#include "src/bosses/EffectAE.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyDames.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/WitEnemys.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
constexpr float kBeamTest = 0.1f;  // seconds from the beam's birth to its one test
}  // namespace

void EffectAE::start() {
  // The damage entry is fixed here, while reach() asks the fighter for its current attack on each
  // call.
  index = we ? we->CurrentDefAttack : 0;
  Speed *= facing(gameObject());
  if (we) ed = we->getComponent<EnemyDames>();
  rig = getComponent<Body>();
  if (Single) {
    ani = getComponent<Animator>();
    if (rig) rig->setVelocity({Speed, rig->velocity().y});
  } else {
    body = gameObject().findChild("Body");
    end = gameObject().findChild("End");
    if (body) SpriteBody = body->getComponent<SpriteRenderer>();
    if (end) SpriteEnd = end->getComponent<SpriteRenderer>();
    bornAt_ = world().time().time;
    reach(drawnReach_);
    startRoutine(BeamTest());
  }
  startRoutine(RemoveAfter());
}

// The drawn beam grows to its reach by its test, so that it hurts where it is
// seen, and holds there.
void EffectAE::update() {
  if (Single || !body) return;
  float s = facing(gameObject());
  float grown = std::min(1.f, (world().time().time - bornAt_) / kBeamTest);
  // The body ends where the end piece begins, overlapping by 0.05: a reach of 10, a body 1 ahead
  // and an end 2 wide leave 7.05.
  float tipFromBody = drawnReach_ - (body->position().x - gameObject().position().x) * s - spriteWidth(SpriteEnd) + 0.05f;
  // The body's width at a local scale of 1.
  float widthPerScale = SpriteBody && SpriteBody->sprite
                            ? SpriteBody->sprite->sizeUnits().x * std::fabs(gameObject().lossyScale().x)
                            : 0.f;
  // Held at zero or more, since a negative scale would mirror the body when the reach is shorter
  // than the end piece.
  if (widthPerScale > 0) body->setLocalScale({std::max(tipFromBody * grown, 0.f) / widthPerScale, 1});
  if (!end) return;
  // The end is placed by its middle: in the same example 1 + 7.05 + 1 - 0.05 = 9, so its tip lies
  // at 10.
  float x = body->position().x + spriteWidth(SpriteBody) * s + spriteWidth(SpriteEnd) * 0.5f * s - 0.05f * s;
  end->setPosition({x, end->position().y});
}

// Attacks count from 1, so attack 3 reads Distaces[2], and -1 has its own distance; with 0 or a
// number past the table, distance stays untouched.
bool EffectAE::reach(float& distance) const {
  if (!we) return false;
  int attack = we->CurrentDefAttack;
  if (attack == -1) distance = we->DistaceAD;
  else if (attack >= 1 && attack <= int(we->Distaces.size())) distance = we->Distaces[size_t(attack - 1)];
  else return false;
  return true;
}

Routine EffectAE::BeamTest() {
  co_await wait(kBeamTest);
  bool held = false;  // the fighter and its table still answer
  if (float distance = 0; reach(distance)) {
    RaycastHit hit = Physics::raycast(gameObject().position(), {facing(gameObject()), 0}, distance, Layers::mask({"Player"}));
    // A miss counts as held, so the beam stays drawn until its time is up; a hit without a damage
    // entry removes it at once.
    held = !hit || HandleAttack(*hit.collider);
  }
  if (!held) ObjDestroy();
}

Routine EffectAE::RemoveAfter() {
  co_await wait(TimeDestroy);
  // A ball that hit stays until its explosion ends; one that hit without
  // exploding would otherwise fly on for ever.
  if (!IsPlayer || !Explosion) ObjDestroy();
}

void EffectAE::onTriggerEnter(Collider& other) {
  if (!Single || IsExplosion || !other.gameObject().compareTag("Player")) return;
  // Both flags go up first, so that a further touch during the explosion deals no second blow.
  IsPlayer = IsExplosion = true;
  if (Explosion) startRoutine(Explode());
  if (AudioExplosion)
    if (SoundEffects* sound = SoundEffects::find(world())) sound->PlaySound(-1, 2, AudioExplosion);
  HandleAttack(other);
}

Routine EffectAE::Explode() {
  // The damage has already fallen; the ball flies on through this wait, about 3 units at speed 30
  // and 0.1 s.
  co_await wait(WaitExplosion);
  setVelocityX(rig, 0);
  // A zero FixlocalScale means that the ball keeps its own scale.
  if (FixlocalScale != Vec2{}) gameObject().setLocalScale(FixlocalScale);
  if (ani) ani->play("Explosion");
}

bool EffectAE::HandleAttack(Collider& player) {
  if (!we) return false;
  int damage;
  // The damage is settled before anything else happens, so a false return leaves no sound stopped
  // and no spark behind.
  if (index == -1) damage = int(we->DameAD);
  else if (index >= 1 && index <= int(we->DAMES.size())) damage = we->DAMES[size_t(index - 1)];
  else return false;
  GameObject& target = player.gameObject();
  if (auto* health = target.getComponentInParent<HealthManager>())
    health->MinusHealth({.damage = damage, .direction = facing(gameObject()), .knockBack = 5, .source = &gameObject()});
  if (StopAudioEnemy)
    if (auto* source = we->getComponent<AudioSource>()) source->stop();
  if (ed)
    if (const Template* spark = ed->EffectDame.get()) {
      GameObject* copy = world().spawn(*spark, target.position());
      copy->setLocalScale(gameObject().localScale());
    }
  return true;
}

void EffectAE::ObjDestroy() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::EffectAE;

WF_COMPONENT(EffectAE) {
  WF_FIELDS(we, Single, Explosion, FixlocalScale, IsPlayer, IsExplosion, Speed, TimeDestroy, WaitExplosion,
            index, AudioExplosion, StopAudioEnemy);
  WF_METHODS(ObjDestroy);
}
