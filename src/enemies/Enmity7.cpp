#include "src/enemies/Enmity7.h"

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
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kGunRange = 3;     // it sees the player this far from its muzzle
constexpr float kShotReach = 5;    // and its shot hurts this far
constexpr float kShotSpeed = 50;   // of the bullet that is seen
constexpr int kShotDamage = 5;
constexpr float kTooClose = 0.3f;  // nearer than this it neither turns nor shoots
constexpr float kStandAtMarker = 0.7f;
}  // namespace

void Enmity7::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  const PlayerTarget target = PlayerTarget::find(world());
  Player = target.object;
  hm = target.health;
  Audio = getComponent<AudioSource>();
  eh_ = getComponent<EnmitysHealth>();
  Speed = DefSpeed = Random::range(5.f, 7.f);
  patrol_.attach(gameObject(), Bottom, anyOf({mask_pos, mask_endpos}));
}

bool Enmity7::isPos() const { return patrol_.on(mask_pos); }
bool Enmity7::isEndPos() const { return patrol_.on(mask_endpos); }
bool Enmity7::IsPlayer() const { return touches(Right, kGunRange, mask_player); }

void Enmity7::update() {
  if (!ani) return;
  if (eh_ && eh_->Isdead) {  // a fallen shooter lies still until its death has played
    patrol_.walk(0);
    ani->setBool("Attack", false);
    return;
  }
  patrol_.readMarkers();
  GameObject& self = gameObject();
  const bool e = isEndPos(), p = IsPlayer();

  if (!e && p && !delayPos) {
    chase = true;
  } else if (e && patrol_.reached(mask_endpos)) {
    // Lost the player: back the way it came, and no chase until a turn
    // marker's wait has run out. It walks back even from a standstill.
    chase = false;
    delayPos = true;
    patrol_.turnAtMarker();
    Speed = patrol_.pace(DefSpeed);
    ani->setBool("Attack", false);
  }
  // It stands for a player in range, but not while it may not chase: one it
  // has lost is walked past, or it would stand there for good.
  if (p && !delayPos) Speed = 0;

  if (isPos() && patrol_.reached(mask_pos) && !delayDirection && !chase) {
    if (!delayPos) {
      startRoutine(DelayDirection(true));
      delayDirection = true;
      Speed = 0;
    } else {
      startRoutine(DelayDirection(false));
    }
  } else if (chase && Player) {
    const float dx = Player->position().x - self.position().x;
    if (std::fabs(dx) > kTooClose) setFacing(self, dx > 0 ? 1.f : -1.f);
    const bool shoot = p && std::fabs(dx) >= kTooClose;
    Speed = shoot ? 0 : patrol_.pace(DefSpeed);
    ani->setBool("Attack", shoot);
  }

  patrol_.walk(Speed);
  ani->setFloat("Speed", std::fabs(Speed));
}

Routine Enmity7::DelayDirection(bool turn) {
  co_await wait(kStandAtMarker);
  if (!turn) {
    delayPos = false;
  } else if (!chase) {
    patrol_.turnAtMarker();
    Speed = patrol_.pace(DefSpeed);
  }
  delayDirection = false;
}

void Enmity7::Shooter() {
  GameObject& self = gameObject();
  const float s = facing(self);
  const Vec2 muzzle = Right ? Right->position() : self.position();
  if (const Template* shot = bullet.get()) {
    GameObject* copy = world().spawn(*shot, muzzle, self.rotation());
    if (auto* body = copy->getComponent<Body>()) body->setVelocity({kShotSpeed * s, 0});
    copy->setLocalScale(self.localScale());
  }
  if (Audio && !Audio->isPlaying()) Audio->play(shooting);
  // The line hurts whatever the bullet meets on its way: each of the
  // player's colliders it crosses takes the shot.
  for (const RaycastHit& hit : Physics::raycastAll(muzzle, {s, 0}, kShotReach)) {
    GameObject& struck = hit.collider->gameObject();
    if (!struck.compareTag("Player")) continue;
    if (auto* health = struck.getComponent<HealthManager>())
      health->MinusHealth({.damage = kShotDamage, .direction = s, .knockBack = 0, .effectOffset = {0.2f, 0},
                           .source = &self});
  }
}

}  // namespace wf

using wf::Enmity7;

WF_COMPONENT(Enmity7) {
  WF_FIELDS(Right, Bottom, mask_pos, mask_player, mask_endpos, Speed, DefSpeed, delayDirection, chase, delayPos, bullet,
            shooting);
  WF_METHODS(Shooter);
}
