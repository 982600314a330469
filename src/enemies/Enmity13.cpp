/*
 * Each frame update reads the markers, picks a signed Speed and hands it to patrol_.walk, with
 * later checks overriding earlier ones: the zone chase first, then the stop at the fist, then the
 * strike from afar. The animator triggers set there lead to the animation events, which deal the
 * damage and move the warrior. IsTurn, OnAttack and IsAttack1 each keep one action from starting
 * again until a routine or an event clears them.
 */
#include "src/enemies/Enmity13.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kProbe = 0.1f;
constexpr float kGroundProbe = 0.5f;  // how near the zone's ground the player's feet must be
constexpr float kNear = 0.5f;         // nearer than this it does not turn to the player
constexpr float kTurnWait = 0.7f;
constexpr int kStrikeFromAfar = 50;
constexpr float kReArm = 0.5f;
}  // namespace

void Enmity13::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  eh_ = getComponent<EnmitysHealth>();
  Audio = getComponent<AudioSource>();
  const PlayerTarget target = PlayerTarget::find(world());
  Player = target.object;
  hm = target.health;
  // DefSpeed keeps the drawn pace without a direction; Speed carries the sign and is rebuilt from
  // it after every stop.
  DefSpeed = Random::range(MinSpeed, MaxSpeed);
  Speed = DefSpeed;
  patrol_.attach(gameObject(), Bottom, Pos);
}

// The marker it has just turned at holds it no more: standing on it after
// the turn, it would turn back and forth there for good.
bool Enmity13::IsPos() const { return patrol_.reached(Pos); }
bool Enmity13::IsPlayer() const { return touches(Right, kProbe, mask_player); }

bool Enmity13::IsPlayerInGround() const {
  if (!Player || !Ground) return false;
  // The probe sits at the player's x but at the ground's height, so it loses her once she is more
  // than 0.5 above that ground.
  return found(markersAt({Player->position().x, Ground->position().y}, kGroundProbe, mask_player), mask_player);
}

bool Enmity13::CalculaterPos() const {
  if (!Player || !Ground) return false;
  auto* box = Ground->getComponent<BoxCollider>();
  if (!box) return false;
  const float left = Ground->position().x, x = Player->position().x;
  // Ground's x is the left edge, not the middle. At x 5 with a box 10 wide and a scale of 2, the
  // zone holds 5 up to but not including 25.
  return left <= x && x < left + box->size().x * std::fabs(Ground->lossyScale().x);
}

void Enmity13::update() {
  if (!ani) return;
  if (eh_ && eh_->Isdead) {  // a fallen warrior lies still until its death has played
    setVelocityX(rig, 0);
    return;
  }
  patrol_.readMarkers();
  GameObject& self = gameObject();
  // z can be true only when Player was found, which is why the blocks under it read Player without
  // a check.
  const bool z = CalculaterPos(), g = IsPlayerInGround();

  if (IsPos() && !IsTurn) startRoutine(WaitSpeed());

  if (z && g && !useFlash) {
    ani->setTrigger("Flash");
    useFlash = true;
    Speed = DefSpeed * facing(self);
  }

  if (z) {
    // A positive dx means the player is to the left: warrior at 10 and player at 8 gives 2, so it
    // faces left and walks at -DefSpeed.
    const float dx = self.position().x - Player->position().x;
    if (dx > 0 && std::fabs(dx) > kNear) {
      setFacing(self, -1);
      Speed = -DefSpeed;
    } else {
      setFacing(self, 1);
      Speed = DefSpeed;
    }
    if (!g && std::fabs(dx) > kNear) Speed = 0;  // it waits below a player in the air
  }

  if (IsPlayer()) {
    Speed = 0;
    if (!OnAttack) {
      // Held until EndAttack, so one blow plays out before the next. Attacks runs 1, 2, 3; the
      // counter drops to 0 only after 3 has been sent, and the next blow is 1 again.
      OnAttack = true;
      UseAttack += 1;
      ani->setInt("Attacks", UseAttack);
      if (UseAttack >= 3) UseAttack = 0;
    }
  }

  if (z && !g && !IsAttack1) {
    // Stays set through the strike and for 0.5 s after it, when ReArm clears it; otherwise the
    // trigger would be set on every frame she spends in the air.
    IsAttack1 = true;
    ani->setTrigger("Attack1");
    Speed = 0;
  }

  ani->setFloat("Speed", std::fabs(Speed));
  patrol_.walk(Speed);
}

Routine Enmity13::WaitSpeed() {
  // Set before the wait, as the warrior still stands on the marker and update would start another
  // turn on the next frame.
  IsTurn = true;
  Speed = 0;
  co_await wait(kTurnWait);
  patrol_.turnAtMarker();
  // The facing is read after the turn, so the new Speed points the way it now looks.
  Speed = DefSpeed * facing(gameObject());
  IsTurn = false;
}

void Enmity13::UseFlash() {
  if (!Player) return;
  GameObject& self = gameObject();
  const Template* flash = FlashEffect.get();
  const Vec2 middle{0, 1};  // the flash shows round its body, not at its feet
  // Both flashes read the current position, so this one must come before the move and the other
  // after it.
  if (flash) world().spawn(*flash, self.position() + middle, self.rotation());
  self.setPosition(Player->position());
  if (flash) world().spawn(*flash, self.position() + middle, self.rotation());
  if (Audio) Audio->play(FlashSound);
}

void Enmity13::HanleAttack(int Minus) {
  playRandomClip(Audio, Punchs);
  if (hm)
    hm->MinusHealth(
        {.damage = Minus, .direction = facing(gameObject()), .knockBack = 0, .source = &gameObject()});
}

void Enmity13::EndAttack() {
  // UseAttack is left alone, so the combo goes on with its next step if the player is still at the
  // fist.
  if (ani) ani->setInt("Attacks", 0);
  OnAttack = false;
}

void Enmity13::HanleAttack1() {
  if (Audio) Audio->play(AfarSound);
  if (hm)
    hm->MinusHealth({.damage = kStrikeFromAfar, .direction = facing(gameObject()), .knockBack = 0,
                     .effect = Explosion.get(), .source = &gameObject()});
  startRoutine(ReArm());
}

Routine Enmity13::ReArm() {
  co_await wait(kReArm);
  IsAttack1 = false;
}

}  // namespace wf

using wf::Enmity13;

WF_COMPONENT(Enmity13) {
  WF_FIELDS(MinSpeed, MaxSpeed, Speed, DefSpeed, Bottom, Right, Ground, Pos, mask_player, Explosion, IsAttack1,
            OnAttack, IsTurn, useFlash, UseAttack, Punchs, FlashSound, AfarSound,
            FlashEffect);
  WF_METHODS(UseFlash, HanleAttack, EndAttack, HanleAttack1);
}
