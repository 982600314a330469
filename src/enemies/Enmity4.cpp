#include "src/enemies/Enmity4.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"

namespace wf {

void Enmity4::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  hm = target.health;
  ctl = target.controller;
  eh = getComponent<EnmitysHealth>();
  Audio = getComponent<AudioSource>();
  DefSpeed = RDSpeed = Random::range(MinSpeed, MaxSpeed);
  patrol_.attach(gameObject(), Bottom, anyOf({mask_pos, mask_endpos}));
}

bool Enmity4::IsPos() const { return patrol_.on(mask_pos); }
bool Enmity4::IsPlayer() const { return touches(Right, 0.1f, mask_player); }
bool Enmity4::IsEnd() const { return patrol_.on(mask_endpos); }

bool Enmity4::CalculaterPos() const {
  if (!player || !ground) return false;
  auto* box = ground->getComponent<BoxCollider>();
  if (!box) return false;
  float left = ground->position().x, x = player->position().x;
  // The zone's position is taken as its left edge, and the right edge is excluded: at 10 with
  // width 8, x = 10 counts and x = 18 does not. Height is not compared.
  return left <= x && x < left + box->size().x;
}

void Enmity4::update() {
  if (!ani) return;
  if (eh && eh->Isdead) {  // a fallen brawler lies still until its death has played
    patrol_.walk(0);
    return;
  }
  patrol_.readMarkers();
  chase = CalculaterPos();
  const bool p = IsPlayer(), e = IsEnd();
  const bool onFoot = ctl && ctl->IsJumpWalk;

  if (e) {
    if (chase) {
      jobAttack3 = false;
      DefSpeed = RDSpeed;
      ani->setInt("Attacks", 0);
      chase = false;
      stopAttackCycle();
    }
    jobAttack3 = false;
  } else if (chase) {
    const float px = player->position().x;
    if (std::abs(gameObject().position().x - px) > 0.1f && onFoot) setFacing(gameObject(), sideOf(gameObject(), px));
    // A player in the air and not running is waited for.
    Speed = onFoot ? patrol_.pace(DefSpeed) : 0;
  } else {
    jobAttack3 = false;
    // A charge that loses the player ends here: at charging speed a step can
    // pass over a turn marker and carry the brawler off its ground.
    if (std::abs(Speed) > MaxSpeed) Speed = RDSpeed * (Speed < 0 ? -1.f : 1.f);
  }

  // Turn at once on a marker; still on it a frame later, stand and blast.
  if (IsPos() && !chase) {
    if (!DelayDirection) {
      DelayDirection = cIE = true;
      turnAround(gameObject());
      Speed = patrol_.pace(DefSpeed);
    } else if (cIE) {
      startRoutine(turnDirection());
      cIE = false;
      Speed = 0;
      ani->setInt("Attacks", 1);
    }
  }

  if (p && playerStanding(hm) && useSpeed && !jobAttack3) {
    stopAttackCycle();
    Speed = 0;
    if (!(eh && eh->hit)) ani->setInt("Attacks", 2);
  } else if (chase) {
    if (!useSpeed) {
      Speed = 0;
    } else if (!jobAttack3) {
      if (!checkCl) {
        stopRoutine(crt);
        crt = startRoutine(userAttack3());
      }
      ani->setInt("Attacks", 0);
    }
  }

  if (!useSpeed) Speed = 0;
  patrol_.walk(Speed);
  if (!jobAttack3) ani->setFloat("Speed", std::abs(Speed));
}

// A cycle stopped in one of its waits leaves nothing set: a new one can start,
// and the brawler walks again.
void Enmity4::stopAttackCycle() {
  stopRoutine(crt);
  checkCl = false;
  useSpeed = true;
}

Routine Enmity4::turnDirection() {
  co_await wait(1.5f);
  if (ani) ani->setInt("Attacks", 0);
  DelayDirection = false;
}

Routine Enmity4::userAttack3() {
  checkCl = true;
  co_await wait(1.5f);
  useSpeed = false;
  checkCl = false;
  ani->setInt("Attacks", 1);
  co_await wait(1.f);
  useSpeed = true;
  if (jobAttack3 && chase) {
    ani->setInt("Attacks", 3);
    DefSpeed = 25;
    co_await wait(0.6f);
    DefSpeed = RDSpeed;
    jobAttack3 = false;
  } else {
    jobAttack3 = false;
    DefSpeed = RDSpeed;
    ani->setInt("Attacks", 0);
    Speed = patrol_.pace(RDSpeed);
  }
}

void Enmity4::rdSpeed() { DefSpeed = RDSpeed = Random::range(MinSpeed, MaxSpeed); }

void Enmity4::HandleAttack1() {
  const float s = facing(gameObject());
  if (const Template* blast = Effect_1.get(); blast && Right) {
    Vec2 at = Right->position();
    GameObject* copy = world().spawn(*blast, {at.x + 0.8f * s, at.y + 0.23f}, Right->rotation());
    copy->setLocalScale(copy->localScale() * s);
    if (GameObject* bolt = copy->child(2))
      if (auto* body = bolt->getComponent<Body>()) body->setVelocity({50 * s, 0});
  }
  hitPlayer(17, 30, {0, 0.1f});
}

void Enmity4::hitPlayer(float reach, int damage, Vec2 offset) {
  const float s = facing(gameObject());
  // Our figures stand on their feet: the line runs at the height of the body's middle.
  Vec2 from = gameObject().position();
  if (auto* box = getComponent<BoxCollider>()) from.y += box->offset().y;
  // Every collider the line crosses is hit: the player's body and trigger area both take the blow.
  for (const RaycastHit& hit : Physics::raycastAll(from, {s, 0}, reach)) {
    if (!hit.collider->gameObject().compareTag("Player")) continue;
    if (auto* health = hit.collider->gameObject().getComponent<HealthManager>())
      health->MinusHealth(
          {.damage = damage, .direction = s, .knockBack = 5, .effectOffset = offset, .source = &gameObject()});
    if (!useSpeed) jobAttack3 = true;
  }
}

void Enmity4::HandleAttack2() {
  playRandomClip(Audio, Punchs);
  hitPlayer(1.5f, 5, {0, 0.1f});
}

void Enmity4::HandleAttack3() {
  if (!IsPlayer()) return;
  if (Audio && !Audio->isPlaying()) playRandomClip(Audio, Punchs);
  jobAttack3 = false;
  DefSpeed = RDSpeed;
  if (ani) ani->setInt("Attacks", 0);
  if (hm) hm->MinusHealth({.damage = 40, .direction = facing(gameObject()), .knockBack = 15, .source = &gameObject()});
}

}  // namespace wf

using wf::Enmity4;

WF_COMPONENT(Enmity4) {
  WF_FIELDS(Right, Bottom, mask_pos, mask_player, mask_endpos, Effect_1, Speed, DefSpeed, RDSpeed, MinSpeed,
            MaxSpeed, ground, DelayDirection, cIE, chase, checkCl, useSpeed, jobAttack3, Punchs);
  WF_METHODS(rdSpeed, HandleAttack1, HandleAttack2, HandleAttack3);
}
