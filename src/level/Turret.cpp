/*
 * Runs the turret as three cooperating components. The gun tracks the player while its trigger is
 * occupied, schedules volleys one at a time and hands each bullet its speed, damage and aim point.
 * A bullet works out its direction once at its start, then flies until it hits the player or its
 * time runs out. The base watches the enemy health and, at death, silences the gun through
 * IsActive and plays the blast and the wreck animation.
 */
#include "src/level/Turret.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
constexpr float kVolleyEvery = 0.2f;
constexpr int kExplosionClip = 2, kExplosionChannel = 1;

// Signed turn in degrees by the short way round, within -180 to 180: from 350 to 10 the difference
// is -340, which comes out as +20.
float shortestTurn(float from, float to) { return std::remainder(to - from, 360.f); }
}  // namespace

// ------------------------------------------------------------------ the gun

void gunturret::start() {
  if (GameObject* p = world().find("Player")) player = p;
  // The children are numbered from 1, the lists from 0. A child that isn't found still takes its
  // slot, so that index i means the same muzzle in Guns, list and Checkfires.
  for (int i = 1; i <= kMuzzles; ++i) {
    const std::string n = std::to_string(i);
    list.emplace_back(gameObject().findChild("fire (" + n + ")"));
    Checkfires.emplace_back(gameObject().findChild("check fire (" + n + ")"));
  }
  anim = getComponent<Animator>();
  Audio = getComponent<AudioSource>();
}

void gunturret::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !playerTouches_.enter(other)) return;
  IsPlayer = true;
  if (anim) anim->play("fire");
}

void gunturret::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !playerTouches_.exit(other)) return;
  IsPlayer = false;
  if (anim) anim->play("Idle");
}

void gunturret::fixedUpdate() {
  if (!IsActive) return;
  if (!IsPlayer) {
    // The two sound flags make each clip start once per change rather than on every step.
    // IsPlayerSoundEnd begins as true, so a gun that has not fired yet doesn't play its ending.
    if (!IsPlayerSoundEnd) {
      if (Audio) {
        Audio->stop();
        Audio->loop = false;
        Audio->play(AudioEndShoot);
      }
      IsPlaySoundShoot = false;
      IsPlayerSoundEnd = true;
    }
    return;
  }
  if (!IsPlaySoundShoot) {
    if (Audio) {
      Audio->stop();
      Audio->loop = true;
      Audio->play(AudioShoot);
    }
    IsPlaySoundShoot = true;
    IsPlayerSoundEnd = false;
  }
  aim();
  // IsFire marks a volley as pending, so that one is scheduled at a time; shootBullet clears it
  // and the next step may schedule another.
  if (!IsFire) {
    IsFire = true;
    invoke("shootBullet", kVolleyEvery);
  }
}

void gunturret::aim() {
  if (!player) return;
  GameObject& gun = gameObject();
  // The gun's barrels point along its up axis: at rest, straight up.
  const Vec2 d = gun.position() - player->position();
  // d runs from the player to the gun, hence the 90 degrees added: a player straight above gives
  // -90 + 90 = 0, the rest pose, and one straight below gives 90 + 90 = 180.
  const float target = std::atan2(d.y, d.x) * 180.f / 3.14159265f + 90.f;
  const float now = gun.rotation();
  // The share of the remaining turn made in this step. With a step of 0.02 s and Speed 3 it is
  // 0.06; the cap at 1 keeps a high Speed from swinging past the target.
  const float step = std::fmin(1.f, world().time().fixedDeltaTime * Speed);
  gun.setRotation(now + shortestTurn(now, target) * step);
}

void gunturret::shootBullet() {
  const Template* shot = bullet.get();
  bool fired = false;
  for (size_t i = 0; i < Guns.size() && i < list.size(); ++i) {
    if (!Guns[i]) continue;
    // Set before the template and muzzle are checked: a flagged muzzle that has nothing to shoot
    // still keeps the volleys coming round.
    fired = true;
    if (!shot || !list[i]) continue;
    GameObject* copy = world().spawn(*shot, list[i]->position());
    if (auto* b = copy->getComponent<BulletTurret>()) {
      // BulletTurret::start reads checkfire to find its direction and gives up without it, so
      // these values must be in place before it runs.
      b->Speed = SpeedBullet;
      b->Damage = Damage;
      b->checkfire = i < Checkfires.size() ? Checkfires[i].get() : nullptr;
    }
  }
  // With no muzzle set the volley never comes, nor does the next one.
  if (fired) IsFire = false;
}

void gunturret::onDestroy() { world().destroy(&gameObject()); }

// ------------------------------------------------------------------ the base

void Turret::start() {
  eh = getComponent<EnemysHealth>();
  if (GameObject* gun = gameObject().findChild("gun turret")) gun_ = gun->getComponent<gunturret>();
}

void Turret::update() {
  // isDead lets the steps below run once, though the health component goes on reporting the death.
  if (!eh || !eh->IsDead || isDead) return;
  isDead = true;
  // Its colliders are off now: the wreck stays where it stood.
  if (auto* body = getComponent<Body>()) body->setConstraints(Constraints::FreezeAll);
  if (!gun_) return;
  // From here the gun's fixedUpdate returns at once: it neither turns nor schedules another
  // volley.
  gun_->IsActive = false;
  if (SoundEffects* sf = SoundEffects::find(world())) sf->PlaySound(kExplosionClip, kExplosionChannel, gun_->SoundExplosion);
  if (gun_->anim) gun_->anim->play("Dead");
}

void Turret::onDestroy() { world().destroy(&gameObject()); }

// ------------------------------------------------------------------ the bullet

void BulletTurret::start() {
  rgb = getComponent<Body>();
  anim = getComponent<Animator>();
  // Bounds the flight: a bullet that meets nothing is removed after this many seconds.
  invoke("OnDestroy", time);
  if (!checkfire) {
    OnDestroy();
    return;
  }
  // Points from the aim point back to the bullet, so a negative Speed flies towards the aim. With
  // the bullet at (0, 0) and the aim at (0, 5), Distance is (0, -1), and a Speed of -40 gives a
  // velocity of (0, 40).
  const Vec2 away = gameObject().position() - checkfire->position();
  const float length = std::hypot(away.x, away.y);
  // A bullet spawned right on its aim point has no direction; it stays still instead of dividing
  // by zero.
  Distance = length > 0 ? away * (1.f / length) : Vec2{0, 0};
}

void BulletTurret::update() {
  if (!rgb) return;
  if (IsExplosion) {
    rgb->setConstraints(Constraints::FreezeAll);
  } else {
    rgb->setVelocity(Distance * Speed);
  }
}

void BulletTurret::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // The next update sees this and freezes the body, so the burst plays where the hit happened.
  IsExplosion = true;
  if (anim) anim->setEnabled(true);
  if (auto* health = other.gameObject().getComponent<HealthManager>())
    health->MinusHealth({.damage = Damage, .direction = gameObject().localScale().x, .knockBack = 0,
                         .source = &gameObject()});
}

void BulletTurret::OnDestroy() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::BulletTurret;
using wf::gunturret;
using wf::Turret;

WF_COMPONENT(gunturret) {
  WF_FIELDS(bullet, AudioShoot, AudioEndShoot, SoundExplosion, Damage, IsActive, IsPlayer, IsFire, IsPlaySoundShoot,
            IsPlayerSoundEnd);
  // A shorter list is accepted: shootBullet stops at its end, so the muzzles beyond it stay
  // silent.
  t.field("Guns", &gunturret::Guns, [](const std::vector<bool>& guns) {
    return guns.size() <= size_t(gunturret::kMuzzles) ? std::string() : "must hold at most 3 flags, one a muzzle";
  });
  t.field("Speed", &gunturret::Speed, wf::limits::within(0, 50));
  t.field("SpeedBullet", &gunturret::SpeedBullet, wf::limits::within(-500, 500));
  WF_METHODS(shootBullet);
}

WF_COMPONENT(Turret) { WF_FIELDS(isDead); }

WF_COMPONENT(BulletTurret) {
  WF_FIELDS(Speed, Damage, checkfire, Distance, IsExplosion);
  t.field("time", &BulletTurret::time, wf::limits::above0(60));
  WF_METHODS(OnDestroy);
}
