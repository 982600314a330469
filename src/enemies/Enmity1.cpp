/*
 * Drives a patrolling grunt that stops and turns at markers, punches and gives chase. Each update
 * reads the markers once, settles pursuit and facing, then punch or walk, and hands the final
 * Speed to patrol_. The pursuit flag Trase and the hit flag live in EnmitysHealth, so both sides
 * steer the grunt through them. Speeds are negative because its art faces left.
 */
#include "src/enemies/Enmity1.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

void Enmity1::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  const PlayerTarget target = PlayerTarget::find(world());
  Player = target.object;
  hm = target.health;
  eh = getComponent<EnmitysHealth>();
  Audio = getComponent<AudioSource>();
  DefSpeed = Random::range(-7.f, -6.f);
  // One probe covers the four marker layers, and the Is... marker tests below read its result. The
  // player's layer is left out, as IsPlayer probes for it at Right.
  patrol_.attach(gameObject(), Bottom, anyOf({mask_pos, mask_startpos, mask_endpos, mask_restartpos}));
}

// The probe reaches past the grunt's back; a player there is not in front of it.
bool Enmity1::IsPlayer() const {
  if (!touches(Right, 1.2f, mask_player) || !Player) return false;
  const float front = -facing(gameObject());  // its art faces left at a positive scale
  // At scale 1 front is -1, so a player 2 to the left gives -2 * -1 = 2, which is in front.
  return (Player->position().x - gameObject().position().x) * front > 0;
}
bool Enmity1::IsStart() const { return patrol_.on(mask_startpos); }
bool Enmity1::IsEndPos() const { return patrol_.on(mask_pos); }
bool Enmity1::IsEnd() const { return patrol_.on(mask_endpos); }
bool Enmity1::IsRestartPos() const { return patrol_.on(mask_restartpos); }

void Enmity1::update() {
  if (!eh || !ani) return;
  // Must come before the marker tests, which answer from this reading.
  patrol_.readMarkers();
  const bool p = IsPlayer(), s = IsStart(), e = IsEndPos();
  GameObject& self = gameObject();

  // Turn at a marker, or go after the player who hit it.
  if (e && !eh->Trase && !dldb) {
    // dldb marks the pause at a marker and keeps a second delay_turning from starting.
    // Delay_direction switches these turns off after a chase ended at an end marker.
    if (!Delay_direction && patrol_.reached(mask_pos)) {
      dldb = true;
      ani->setBool("idlea", true);
      startRoutine(delay_turning());
    }
  } else if (eh->Trase) {
    ani->setBool("idlea", false);
    dldb = false;
    DefSpeed = Random::range(-7.5f, -7.f);
    Speed = patrol_.pace(DefSpeed);
    // An end marker breaks off the chase: the grunt turns back and ignores turn markers until it
    // meets a restart marker.
    if (IsEnd()) {
      turnAround(self);
      eh->Trase = false;
      Delay_direction = true;
      Speed = DefSpeed = -5;
      ani->setBool("Runing", false);
    } else if (Player) {
      // Its art faces left at a positive scale.
      setFacing(self, -sideOf(self, Player->position().x, 0.1f));
    }
  }

  // Without UseChase a turn marker ends the pursuit.
  if (!UseChase && e && eh->Trase) {
    eh->Trase = false;
    ani->setBool("Runing", false);
  }
  if (Delay_direction && IsRestartPos()) Delay_direction = false;

  // Punch or walk.
  if (p && !eh->hit) {
    Speed = 0;
    if (UseChase) eh->Trase = true;
    ani->setInt("Attacks", 1);
  } else if (!eh->hit && !p && !eh->Trase && UseChase) {
    // A chaser on patrol keeps its pace.
  } else {
    ani->setInt("Attacks", 0);
    // Without UseChase the pace is a fixed -5, which replaces the random one drawn in start.
    if (!UseChase) {
      DefSpeed = -5;
      Speed = patrol_.pace(-5);
    }
  }

  // Comes after all the choices above, so a start marker, a hit or the turning pause overrides
  // whatever speed they set.
  if (s || eh->hit || dldb) Speed = 0;
  // The run animation stops only to punch a player who still has health.
  if (eh->Trase) ani->setBool("Runing", !(p && playerStanding(hm)));
  patrol_.walk(Speed);
}

Routine Enmity1::delay_turning() {
  co_await wait(dld);
  // If a chase began during the wait, update has already cleared dldb and chosen speed and facing;
  // turning now would undo that.
  if (eh && eh->Trase) co_return;
  patrol_.turnAtMarker();
  dldb = false;
  Speed = patrol_.pace(DefSpeed);
  if (ani) ani->setBool("idlea", false);
}

void Enmity1::HandleDame() {
  // The push goes the way the art faces: at scale 1 the direction is -1.
  if (hm) hm->MinusHealth({.damage = dame, .direction = -facing(gameObject()), .knockBack = 5, .source = &gameObject()});
  playRandomClip(Audio, Punchs);
}

void Enmity1::rdSpeed() { DefSpeed = Random::range(-7.f, -6.f); }

}  // namespace wf

using wf::Enmity1;

WF_COMPONENT(Enmity1) {
  WF_FIELDS(Speed, DefSpeed, Delay_direction, dld, dldb, Right, Bottom, mask_pos, mask_player, mask_startpos,
            mask_endpos, mask_restartpos, dame, Punchs, UseChase);
  WF_METHODS(HandleDame, rdSpeed);
}
