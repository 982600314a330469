/*
 * While the player's x is within the zone, update keeps one Rise going at a time; it waits, then
 * spawns three tentacles linked back to the lurker. A tentacle's Dead calls NewPos through that
 * link, which lowers the lurker until update finds ground under it and ends the descent.
 * CalculaterPos caches the zone's startX and sizeX, so it has to run before RandomPos.
 */
#include "src/enemies/Enmity8.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kGroundProbe = 0.1f;
constexpr float kStepDown = 0.1f;
constexpr float kUnderPlayer = 0.3f, kElsewhere = 0.4f;  // how deep each kind starts in the ground
}  // namespace

void Enmity8::start() {
  Player = world().find("Player");
  eh = getComponent<EnmitysHealth>();
}

bool Enmity8::CalculaterPos() {
  if (!Player) return false;
  if (ground) {
    const auto* box = ground->getComponent<BoxCollider>();
    sizeX = box ? box->size().x * std::fabs(ground->lossyScale().x) : 0;
    startX = ground->position().x;
  }
  const float x = Player->position().x;
  // The right edge is outside: a zone at x = 10 with a box 4 wide and a scale of 2 covers 10 up
  // to, but not including, 18. Height plays no part.
  return startX <= x && x < startX + sizeX;
}

bool Enmity8::IsGround() const { return touches(bottom, kGroundProbe, mask_ground); }

void Enmity8::update() {
  const bool grounded = IsGround();
  // Up there every hit heals at once.
  if (!grounded && eh && !eh->Isdead && eh->CurrentHealth != eh->TotalHealth) {
    eh->CurrentHealth = eh->TotalHealth;
    eh->UpdataBar();
  }
  if (CalculaterPos() && !IsAttack) startRoutine(Rise());
  // Nothing in this class sets it again, so once the lurker has touched ground, later tentacle
  // deaths no longer lower it.
  if (grounded && IsNewPos) IsNewPos = false;
}

Routine Enmity8::Rise() {
  IsAttack = true;
  co_await wait(time);
  const Template* tentacle = tentacles.get();
  // Asked again after the wait: a player who has left meanwhile gets no tentacles, and the call
  // refreshes the range RandomPos draws from.
  if (tentacle && CalculaterPos() && ground) {
    const float gy = ground->position().y;
    const float rotation = World::templateRotation(*tentacle);
    auto raise = [&](float x, float depth) {
      GameObject* copy = world().spawn(*tentacle, {x, gy}, rotation);
      // Its own box, unscaled, tells how far above the ground it reaches.
      const auto* box = copy->getComponent<BoxCollider>();
      // The box can only be read from the copy, so it is spawned at ground level and then moved:
      // gy = 0, a box 2 high and a depth of 0.3 put it at 1.7.
      copy->setPosition({x, gy + (box ? box->size().y : 0) - depth});
      if (auto* t = copy->getComponent<ojbE8>()) t->minion = this;
    };
    raise(Player->position().x, kUnderPlayer);
    raise(RandomPos(), kElsewhere);
    raise(RandomPos(), kElsewhere);
  }
  IsAttack = false;
}

float Enmity8::RandomPos() const { return Random::range(startX, startX + sizeX); }

void Enmity8::NewPos() {
  if (!IsNewPos) return;
  const Vec2 p = gameObject().position();
  gameObject().setPosition({p.x, p.y - kStepDown});
}

// ------------------------------------------------------------------ the tentacle

void ojbE8::HandleDame() { IsDame = true; }

void ojbE8::onTriggerStay(Collider& other) {
  if (!IsDame || !other.gameObject().compareTag("Player")) return;
  auto* health = other.gameObject().getComponent<HealthManager>();
  if (!health) return;
  // Disarmed only once a health component is found, so a player collider without one does not use
  // up the hit.
  IsDame = false;
  health->MinusHealth({.damage = dame, .direction = facing(gameObject()), .knockBack = 0, .source = &gameObject()});
}

void ojbE8::dDestroy() { world().destroy(&gameObject()); }

// Unlike dDestroy, this removal counts against the lurker: it sinks by kStepDown before the
// tentacle goes.
void ojbE8::Dead() {
  if (minion) minion->NewPos();
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::Enmity8;
using wf::ojbE8;

WF_COMPONENT(Enmity8) {
  WF_FIELDS(ground, tentacles, IsAttack, IsNewPos, bottom, mask_ground, sizeX, startX);
  t.field("time", &Enmity8::time, wf::limits::above0(60));
  WF_METHODS(NewPos);
}

WF_COMPONENT(ojbE8) {
  WF_FIELDS(IsDame, dame, minion);
  WF_METHODS(HandleDame, dDestroy, Dead);
}
