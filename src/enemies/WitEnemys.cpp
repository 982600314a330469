/*
 * Steers a flying fighter frame by frame: update probes the end markers at its feet, checks
 * whether the player is inside the zone, and then turns, chases or patrols. Timed steps run as
 * routines, and flags such as IsChangedDirection, IsAttackCombat and IsMoreAttack keep update from
 * starting the same one again while it waits. A routine that strikes sets CurrentAttack, which
 * keeps update from chasing or preparing close strikes until the animation calls EndAttack. Speed
 * is the signed speed of the moment, DefSpeed the one to return to.
 */
#include "src/enemies/WitEnemys.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemyDames.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr Constraints kHoldHeight = Constraints::FreezePositionY | Constraints::FreezeRotation;
constexpr float kMarkerReach = 0.1f;

// A marker's box as its collider gives it (size 0 without one).
Vec2 markerSize(const GameObject& marker) {
  auto* box = marker.getComponent<BoxCollider>();
  return box ? box->bounds().size : Vec2{};
}
}  // namespace

void WitEnemys::start() {
  GameObject& self = gameObject();
  Bottom = self.findChild("Bottom");
  Right = self.findChild("Right");
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  hm = target.health;
  eh = getComponent<EnemysHealth>();
  ed = getComponent<EnemyDames>();
  es = getComponent<EnemySounds>();
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  endMarkers_ = Layers::mask({"EP"});
  mapEndMarkers_ = Layers::mask({"EMP"});
  // The sign of Speed is the direction of flight, so it takes the fighter's facing before DefSpeed
  // remembers it.
  Speed *= facing(self);
  DefSpeed = Speed;
  GetSpeed();
}

// Scales each speed by its own draw: a Speed of 5 with factor 110 becomes 5.5, a Fly of 7 with
// factor 90 becomes 6.3. It works on the present values, so a second call would compound the
// first.
void WitEnemys::GetSpeed() {
  float factor = Random::range(80.f, 120.f);
  Speed = factor * Speed / 100;
  DefSpeed = Speed;
  factor = Random::range(80.f, 120.f);
  Fly = factor * Fly / 100;
}

bool WitEnemys::IsEndPostion() const { return touches(Bottom, kMarkerReach, endMarkers_); }
bool WitEnemys::IsEndMapPostion() const { return touches(Bottom, kMarkerReach, mapEndMarkers_); }

bool WitEnemys::CheckPlayerPositon() const {
  if (!player || !EMP1 || !EMP2 || !EMPT1 || !EMPT2) return false;
  Vec2 p = player->position();
  // Both side limits are the left edges of their markers, both height limits the bottom edges.
  return p.x > EMP1->position().x - markerSize(*EMP1).x / 2 && p.x < EMP2->position().x - markerSize(*EMP2).x / 2 &&
         p.y < EMPT1->position().y - markerSize(*EMPT1).y / 2 && p.y > EMPT2->position().y - markerSize(*EMPT2).y / 2;
}

// Gives the vertical speed that brings a patrolling fighter back between its height limits. The
// feet count as 0.85 below the origin: at height 10 they are at 9.15, so a top limit of 9 sends it
// down at -8.
float WitEnemys::CalculatorYPos() const {
  if (!EMPT1 || !EMPT2) return 0;
  float feet = gameObject().position().y - 0.85f;
  if (EMPT1->position().y - markerSize(*EMPT1).y / 2 < feet) return -8;
  if (EMPT2->position().y - markerSize(*EMPT2).y / 2 > feet) return 8;
  return 0;
}

// The bands in ed->Distances belong to the longer attacks alone, so they are counted from
// AttackCombat: with AttackCombat 3, index 4 reads band 1. A distance exactly on a band's edge
// does not count.
bool WitEnemys::CheckDistace(int index) const {
  if (!ed || !player) return false;
  int k = index - AttackCombat;
  if (k < 0 || k >= int(ed->Distances.size())) return false;
  float d = std::fabs(player->position().x - gameObject().position().x);
  return ed->Distances[size_t(k)].x < d && d < ed->Distances[size_t(k)].y;
}

void WitEnemys::update() {
  // Both kinds of end marker with one probe.
  const LayerMask markers =
      Bottom ? markersAt(Bottom->position(), kMarkerReach, anyOf({endMarkers_, mapEndMarkers_})) : LayerMask{};
  const bool a = found(markers, endMarkers_), b = found(markers, mapEndMarkers_), c = CheckPlayerPositon();
  if (!eh || eh->CurrentHealth <= 0) {
    if (rig) rig->setVelocity({0, 0});
    return;
  }
  GameObject& self = gameObject();
  // A map end marker turns the fighter in any case and sets FixDirection. While that is set, plain
  // end markers no longer turn it; touching one only starts the half second after which they count
  // again.
  if ((a || b) && !c && !IsChangedDirection) {
    if (b || !FixDirection) {
      if (b) FixDirection = true;
      Speed = 0;
      IsChangedDirection = true;
      startRoutine(WaitChangedDirection());
    } else {
      startRoutine(waitEndFixDirection());
    }
  } else if (c) {
    float dx = player->position().x - self.position().x;
    if (CurrentAttack == 0 && !IsHit) {
      const float side = sideOf(self, player->position().x);
      setFacing(self, side);
      // Only the sign follows the player; the size stays, so the speed drawn at the start is kept
      // through every change of side.
      Speed = DefSpeed = side * std::fabs(DefSpeed);
    }
    IsEqual = std::fabs(dx) < 0.7f;
    if (IsEqual) Speed = 0;
    float dy = player->position().y - self.position().y;
    if (std::fabs(dy) > 0.05f) {
      if (rig) rig->setConstraints(Constraints::FreezeRotation);
      Fly = dy > 0 ? std::fabs(Fly) : -std::fabs(Fly);
      if (CurrentAttack == 0) setVelocityY(rig, Fly);
      else if (rig) rig->setConstraints(kHoldHeight);
      // A combo needs equal heights too. At dx 0.5 and dy 1, Speed is already 0, so the fighter
      // climbs straight up to the player and prepares no strike yet.
      IsEqual = false;
    } else {
      if (rig) rig->setConstraints(kHoldHeight);
      if (IsEqual && CurrentAttack == 0 && !IsAttackCombat && playerStanding(hm)) {
        IsAttackCombat = true;
        startRoutine(waitAttack());
      }
    }
    // Indexes from AttackCombat up to the size of Distaces are the longer attacks; when the two
    // are equal there are none to draw. The draw repeats each frame and counts only if the player
    // stands in that attack's band.
    if (AttackCombat != int(Distaces.size()) && CurrentAttack == 0) {
      int index = Random::range(AttackCombat, int(Distaces.size()));
      if (CheckDistace(index) && !IsMoreAttack) {
        IsMoreAttack = true;
        startRoutine(WaitMoreAttack(index));
      }
    }
  } else {
    if (rig) rig->setConstraints(kHoldHeight);
    // On a marker a Speed of 0 belongs to the pending turn, so it is restored only when clear of
    // both kinds.
    if (!a && !b && Speed == 0 && CurrentAttack == 0 && !IsHit) Speed = DefSpeed;
    float v = CalculatorYPos();
    if (v != 0 && CurrentAttack == 0) {
      // Free the height first: a frozen axis drops the velocity set on it.
      if (rig) rig->setConstraints(Constraints::FreezeRotation);
      setVelocityY(rig, v);
    }
  }
  if (UsedAttackDefault && !IsUedAD) {
    IsUedAD = true;
    startRoutine(HandleAttackDefault());
  }
  setVelocityX(rig, Speed);
  // This zero comes after the velocity was set, so it takes effect with the next frame's velocity.
  if (eh->CurrentHealth <= 0 || CurrentAttack != 0) Speed = 0;
  else if (ani) ani->setFloat("Speed", std::fabs(Speed));
}

// A longer attack under way cancels the turn, but the flag is cleared either way, or no later
// marker could turn the fighter.
Routine WitEnemys::WaitChangedDirection() {
  co_await wait(waitChangedDirection);
  if (!IsMoreAttack) {
    DefSpeed = -DefSpeed;
    turnAround(gameObject());
    Speed = DefSpeed;
  }
  IsChangedDirection = false;
}

Routine WitEnemys::waitEndFixDirection() {
  co_await wait(0.5f);
  FixDirection = false;
}

// The player may have moved off during the wait, so IsEqual is asked again. With AttackCombat 3
// the strikes run 1, 2, 3 and then 1 again.
Routine WitEnemys::waitAttack() {
  co_await wait(waitAttackCombat);
  if (IsEqual) {
    if (es) es->PlayAudioPunch();
    ++CurrentCombat;
    if (ani) ani->setInt("Attacks", CurrentCombat);
    CurrentAttack = CurrentDefAttack = CurrentCombat;
    if (CurrentCombat == AttackCombat) CurrentCombat = 0;
  }
  IsAttackCombat = false;
}

// Attack numbers are one above their index, so index 3 plays attack 4. Once the strike begins,
// IsMoreAttack stays set until EndAttack, which uses it to restore the speed.
Routine WitEnemys::WaitMoreAttack(int index) {
  co_await wait(ed ? ed->WaitTimeAttack : 0.f);
  if (!CheckDistace(index) || IsHit || CurrentAttack != 0) {
    IsMoreAttack = false;
    co_return;
  }
  Speed = 0;
  setVelocityX(rig, 0);
  CurrentAttack = CurrentDefAttack = index + 1;
  if (es) es->PlayAudiokill(index + 1);
  if (ani) ani->setInt("Attacks", index + 1);
}

Routine WitEnemys::HandleAttackDefault() {
  co_await wait(TimeAttackDefault);
  int roll = Random::range(int(RamdonAttackDefault.x), int(RamdonAttackDefault.y));
  if (roll == 1 && CurrentAttack == 0 && !IsEqual) {
    if (ani) ani->setInt("Attacks", -1);
    CurrentAttack = CurrentDefAttack = -1;
    if (es) es->PlayAudiokill(-1);
  }
  IsUedAD = false;
}

// While IsHit is set, update neither turns the fighter to the player nor resumes its patrol speed,
// and a longer attack whose wait ends now is given up.
Routine WitEnemys::WaitHit() {
  if (!eh || eh->CurrentHealth <= 0) co_return;
  if (ani) ani->play("Hit");
  IsHit = true;
  Speed = 0;
  co_await wait(0.3f);
  // A strike begun during the flinch plays on: starting its clip again would land it twice.
  if (eh && eh->CurrentHealth > 0 && ani && CurrentAttack == 0) ani->play("Idle");
  IsHit = false;
  Speed = DefSpeed;
}

// Attack 4 uses entry 3 of both lists. The default attack, -1, gives index -2 and so deals nothing
// here.
void WitEnemys::HandleAttack() {
  int i = CurrentDefAttack - 1;
  if (!ed || i < 0 || i >= int(Distaces.size()) || i >= int(DAMES.size())) return;
  ed->RayCastDame(Distaces[size_t(i)], DAMES[size_t(i)], true);
}

// Only a longer attack gets its speed back here; after the others update restores it, from
// DefSpeed.
void WitEnemys::EndAttack() {
  CurrentAttack = 0;
  if (ani) ani->setInt("Attacks", 0);
  if (IsMoreAttack) {
    IsMoreAttack = false;
    Speed = DefSpeed;
    setVelocityX(rig, DefSpeed);
  }
}

void WitEnemys::iniShake(float shake) {
  if (GameObject* cam = world().findWithTag("MainCamera"))
    if (auto* camera = cam->getComponent<MainCamera>()) camera->ShakeCamera(shake, 0.3f);
}

void WitEnemys::EndDead() { gameObject().setActive(false); }

// The first enabling only counts. On a later one the turn must be started again, since
// IsChangedDirection would otherwise stay set and block all turns.
void WitEnemys::onEnable() {
  // Deactivation ended the turn that was pending.
  if (Count > 0 && IsChangedDirection) startRoutine(WaitChangedDirection());
  ++Count;
}

// EndDead switches the object off, and that leads here, where a dead fighter is removed. For a
// living one the flags are cleared because their routines no longer run to do it.
void WitEnemys::onDisable() {
  if (eh && eh->IsDead) world().destroy(&gameObject());
  CurrentAttack = CurrentDefAttack = 0;
  IsAttackCombat = IsMoreAttack = IsUedAD = false;
}

void WitEnemys::onDestroy() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::WitEnemys;

WF_COMPONENT(WitEnemys) {
  WF_FIELDS(Speed, Fly, waitChangedDirection, waitAttackCombat, DefSpeed, IsChangedDirection, FixDirection,
            EMP1, EMP2, EMPT1, EMPT2, AttackCombat, CurrentAttack, CurrentDefAttack, Distaces, DAMES,
            CurrentCombat, Count, IsEqual, IsAttackCombat, IsMoreAttack, UsedAttackDefault, TimeAttackDefault,
            RamdonAttackDefault, IsUedAD, DistaceAD, DameAD, IsHit);
  WF_METHODS(HandleAttack, EndAttack, iniShake, EndDead);
}
