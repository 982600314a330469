/*
 * Drives two kinds of shot that share damage and removal. A single bullet flies by its body and
 * stops on the player; a beam's end piece stretches its sibling "Body" and rides at its tip. The
 * first touch hits at once through HandleDamage, and HandleAttackSprite can add further hits paced
 * by the animation's sprites. AutoDestroy, set going in start, ends what hasn't already gone.
 */
#include "src/enemies/Bullets.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
constexpr int kHitClip = 2, kHitChannel = 2;
constexpr float kKnockBack = 5;
}  // namespace

void Bullets::start() {
  player = world().find("Player");
  if (IsSingle) {
    rig = getComponent<wf::Body>();
    anim = getComponent<Animator>();
  } else if (GameObject* beam = gameObject().parent()) {
    Body = beam->findChild("Body");
    if (Body) sr = Body->getComponent<SpriteRenderer>();
    EndSR = getComponent<SpriteRenderer>();
    DefPosition = gameObject().position();
  }
  // The scale's sign gives the direction: at -1, a speed of 8 becomes -8. A scale other than 1
  // changes the pace too.
  Speed *= gameObject().localScale().x;
  invoke("AutoDestroy", TimeDestroy);
}

void Bullets::update() {
  if (IsSingle) {
    // Only the sideways speed is imposed; the body keeps its vertical one until the hit stops
    // both.
    if (rig) rig->setVelocity(IsPlayer ? Vec2{0, 0} : Vec2{Speed, rig->velocity().y});
  } else {
    growBeam();
  }
  if (IsHandleSpriteAttack) hitPerSprite();
}

void Bullets::growBeam() {
  if (!Body) return;
  Body->setLocalScale({Body->localScale().x + Speed, Body->localScale().y});
  const float side = gameObject().parent() ? facing(*gameObject().parent()) : 1.f;
  // Measured from the starting point, so errors don't add up. From x 10 facing right, a body 6
  // wide and an end 2 wide give 10 + (6 - 1) = 15.
  gameObject().setPosition({DefPosition.x + (spriteWidth(sr) - spriteWidth(EndSR) * 0.5f) * side, DefPosition.y});
}

void Bullets::hitPerSprite() {
  if (!anim) return;
  const float t = anim->normalizedTime();
  // Cuts each loop of the animation into TotalSprite equal parts, numbered from 1: with 4 parts, a
  // time of 2.6 gives floor(4 * 0.6) + 1 = 3.
  const int n = int(std::floor(TotalSprite * (t - std::floor(t)))) + 1;
  if (n == DefSprite) return;
  DefSprite = n;
  // Sprite changes are counted even while the player is out of reach, so Total bounds the length
  // of the attack, not the hits landed.
  ++Current;
  if (IsDerectionPlayer) HandleDamage();
  if (Current >= Total) IsHandleSpriteAttack = false;
}

void Bullets::HandleAttackSprite(int totalSprite) {
  IsHandleSpriteAttack = true;
  Total = totalSprite;
}

void Bullets::HandleDamage() {
  if (IsSingle && IsExplosion) {
    // Each hit of the burst is heard; the burst itself plays on from where it is.
    if (anim && !anim->isInState("Explosion")) anim->play("Explosion");
    if (SoundEffects* sf = SoundEffects::find(world())) sf->PlaySound(kHitClip, kHitChannel);
  }
  if (!player) return;
  auto* health = player->getComponent<HealthManager>();
  if (!playerStanding(health)) return;
  health->MinusHealth({.damage = Damage, .direction = gameObject().localScale().x, .knockBack = kKnockBack,
                       .source = &gameObject()});
}

void Bullets::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || IsPlayer) return;
  // IsPlayer is not cleared on exit, so a second collider of hers, or her return, deals no new
  // contact hit.
  IsPlayer = IsDerectionPlayer = true;
  HandleDamage();
}

void Bullets::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player")) IsDerectionPlayer = false;
}

void Bullets::AutoDestroy() {
  // A bullet bursting on the player goes when its burst has played; one that
  // does not burst would otherwise hang there for good.
  if (IsSingle && IsPlayer && IsExplosion && anim) return;
  OnDestroy();
}

void Bullets::OnDestroy() {
  GameObject* beam = IsSingle ? nullptr : gameObject().parent();
  world().destroy(beam ? beam : &gameObject());
}

void Bullets::onDestroy() {
  // Covers an end piece removed on its own: the beam goes with it, unless its removal is already
  // under way.
  if (!IsSingle)
    if (GameObject* beam = gameObject().parent(); beam && !beam->removing()) world().destroy(beam);
}

}  // namespace wf

using wf::Bullets;

WF_COMPONENT(Bullets) {
  WF_FIELDS(Speed, Damage, Current, Total, DefSprite, DefPosition, IsPlayer, IsDerectionPlayer, IsSingle, IsExplosion,
            IsHandleSpriteAttack);
  // At least 1 part keeps the sprite number in hitPerSprite meaningful.
  t.field("TotalSprite", &Bullets::TotalSprite, wf::limits::within(1, 64));
  t.field("TimeDestroy", &Bullets::TimeDestroy, wf::limits::above0(60));
  WF_METHODS(HandleAttackSprite, OnDestroy, AutoDestroy, HandleDamage);
}
