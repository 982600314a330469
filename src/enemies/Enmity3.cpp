/*
 * The frog moves by single hops: update notices a landing and starts Walk, which rests, turns if
 * needed, sets the velocity and clears IsWalk for the next landing. Meanwhile update keeps the
 * chase, the facing, the death area and the bite up to date on every frame. The animation events
 * deal the bite and throw the dead frog up.
 */
#include "src/enemies/Enmity3.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kFeet = 0.1f;
constexpr float kSees = 3;    // from its mouth: it keeps to the player's side
constexpr float kBites = 1;   // from its mouth: it rests and bites
constexpr float kRest = 0.7f;
constexpr float kHop = 6;     // up and forward
constexpr float kStepBack = 0.3f;
constexpr int kBite = 5;
constexpr float kDeathJump = 10;
constexpr float kRemoveAfter = 2;
}  // namespace

void Enmity3::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  eh = getComponent<EnmitysHealth>();
  Audio = getComponent<AudioSource>();
  const PlayerTarget target = PlayerTarget::find(world());
  Player = target.object;
  hm = target.health;
}

bool Enmity3::IsGround() const { return touches(Bottom, kFeet, mask_ground); }
bool Enmity3::IsPOS() const { return touches(Bottom, kFeet, mask_pos); }
bool Enmity3::IsPlayer1() const { return touches(Right, kSees, mask_player); }
bool Enmity3::IsPlayer2() const { return touches(Right, kBites, mask_player); }
bool Enmity3::IsEndPos() const { return touches(Right, kBites, mask_endpos); }
bool Enmity3::IsDead() const { return touches(Bottom, kFeet, mask_dead); }

void Enmity3::update() {
  GameObject& self = gameObject();
  const float vy = rig ? rig->velocity().y : 0.f;
  // A hop that has just left the ground is not a landing: the feet may still
  // reach it for a frame, and a second hop would start in mid-air.
  if (IsGround() && !IsWalk && vy <= 0.01f) {
    IsWalk = true;
    startRoutine(Walk());
  }
  // The animator gets the vertical speed, not the forward one, so it reads 0 at rest and rises
  // with a hop.
  if (ani) ani->setFloat("Speed", std::fabs(vy));
  const bool sees = IsPlayer1();
  // A chase begins only when the frog is neither rising nor falling, and then lasts after the
  // player is out of reach, until an end marker stops it.
  if (vy == 0 && sees) Chase = true;
  if (IsEndPos() && !sees) {
    Chase = false;
    const Vec2 p = self.position();
    // It steps back against its facing: at x 5 looking right it goes to 4.7, looking left to 5.3.
    self.setPosition({p.x - kStepBack * facing(self), p.y});
  }
  if (Chase) {
    if (!Player) {
      Chase = false;
    } else {
      const float dx = self.position().x - Player->position().x;
      // Frog at 4 and player at 6 gives dx -2, so it faces right; with the player to the left, or
      // within 0.1, it faces left.
      setFacing(self, dx < 0 && std::fabs(dx) > 0.1f ? 1.f : -1.f);
    }
  }
  // The damage equals all the health it has left, so one blow is enough, and the Isdead test keeps
  // a dead frog from being struck again.
  if (IsDead() && eh && !eh->Isdead)
    eh->MinusHealth({.damage = eh->CurrentHealth, .effectAt = {0, 0}, .selfDestruct = true});
  if (ani) ani->setBool("Attack", IsPlayer2() && playerStanding(hm));
}

Routine Enmity3::Walk() {
  co_await wait(kRest);
  GameObject& self = gameObject();
  // The probes are read after the rest, since the player may have come or gone meanwhile. The turn
  // comes before the velocity, which depends on the facing.
  if (IsPOS() && !Chase) turnAround(self);
  // With 0 the frog stays put, yet IsWalk is still cleared, so another rest follows and the choice
  // is made anew.
  const float v = (IsPlayer2() || CallDead || IsDead()) ? 0.f : kHop;
  if (rig) rig->setVelocity({v * facing(self), v});
  IsWalk = false;
}

// A rest cut short by switching off never reaches the line that clears IsWalk, and the frog would
// not hop again.
void Enmity3::onDisable() { IsWalk = false; }

void Enmity3::HandleAttack() {
  if (Audio) Audio->play(Attack);
  if (hm)
    hm->MinusHealth({.damage = kBite, .direction = -facing(gameObject()), .knockBack = 0,
                     .effectOffset = {0.1f, -0.35f}, .source = &gameObject()});
}

void Enmity3::frogDead() {
  if (CallDead) return;
  CallDead = true;
  if (rig) rig->setVelocity({0, kDeathJump});
  // Without its colliders it falls through the ground after the upward throw, until it is removed
  // 2 s later.
  if (auto* box = getComponent<BoxCollider>()) box->setEnabled(false);
  if (auto* circle = getComponent<CircleCollider>()) circle->setEnabled(false);
  if (eh) eh->AutoDestroy(kRemoveAfter);
}

}  // namespace wf

using wf::Enmity3;

WF_COMPONENT(Enmity3) {
  WF_FIELDS(Right, Bottom, mask_ground, mask_pos, mask_player, mask_dead, mask_endpos, IsWalk, Chase, CallDead,
            Attack);
  WF_METHODS(HandleAttack, frogDead);
}
