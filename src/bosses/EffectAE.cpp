#include "src/bosses/EffectAE.h"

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

void EffectAE::start() {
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
    // Twice: the growth is positive whichever way the beam faces.
    Speed *= facing(gameObject());
    startRoutine(BeamTest());
  }
  startRoutine(RemoveAfter());
}

void EffectAE::update() {
  if (Single || !body) return;
  body->setLocalScale({body->localScale().x + Speed, 1});
  if (!end) return;
  float s = facing(gameObject());
  float x = body->position().x + spriteWidth(SpriteBody) * s + spriteWidth(SpriteEnd) * 0.5f * s - 0.05f * s;
  end->setPosition({x, end->position().y});
}

Routine EffectAE::BeamTest() {
  co_await wait(0.1f);
  bool held = false;  // the fighter and its table still answer
  if (we) {
    int attack = we->CurrentDefAttack;
    bool known = attack == -1 || (attack >= 1 && attack <= int(we->Distaces.size()));
    if (known) {
      float reach = attack == -1 ? we->DistaceAD : we->Distaces[size_t(attack - 1)];
      RaycastHit hit = Physics::raycast(gameObject().position(), {facing(gameObject()), 0}, reach, Layers::mask({"Player"}));
      held = !hit || HandleAttack(*hit.collider);
    }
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
  IsPlayer = IsExplosion = true;
  if (Explosion) startRoutine(Explode());
  if (AudioExplosion)
    if (SoundEffects* sound = SoundEffects::find(world())) sound->PlaySound(-1, 2, AudioExplosion);
  HandleAttack(other);
}

Routine EffectAE::Explode() {
  co_await wait(WaitExplosion);
  setVelocityX(rig, 0);
  if (FixlocalScale != Vec2{}) gameObject().setLocalScale(FixlocalScale);
  if (ani) ani->play("Explosion");
}

bool EffectAE::HandleAttack(Collider& player) {
  if (!we) return false;
  int damage;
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
