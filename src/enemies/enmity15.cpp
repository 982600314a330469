/*
 * Runs falling drops, the creature they heal and a spawner that refills empty slots. A drop moves
 * by Speed until it meets ground or player, then bursts; its animation events deal the damage and
 * send it back to StartPos. Complite links the two sides: the drop sets it when the burst catches
 * the player, and the creature polls it on each drop in its list to heal. The spawner works apart
 * from both, on its own list of objects.
 */
#include "src/enemies/enmity15.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kGroundProbe = 0.6f;
constexpr int kBurstDamage = 150;
constexpr int kMostHeal = 100;
constexpr float kHealEvery = 0.5f;
const Vec2 kHealShownAt{0, -100};  // a heal shows no number in view
}  // namespace

// ------------------------------------------------------------------ the drop

void enmity14::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  hm = PlayerTarget::find(world()).health;
  DefSpeed = Speed;
  StartPos = gameObject().position();
  started_ = true;
}

bool enmity14::IsPlayer() const {
  return Physics::overlapCircle(gameObject().position(), DistacePlayer, mask_player) != nullptr;
}

bool enmity14::IsGround() const {
  return Physics::overlapCircle(gameObject().position(), kGroundProbe, mask_ground) != nullptr;
}

// Ground can only begin a burst, while the player is looked for during it as well. A drop that
// burst on the ground therefore still sets Complite if the player steps in, and it stays set until
// the drop falls anew.
void enmity14::update() {
  const bool player = IsPlayer();
  if (player || (IsGround() && !IsExplosion)) {
    if (!IsExplosion) {
      if (auto* source = getComponent<AudioSource>(); source && burst) source->play(burst);
    }
    Complite = player;
    IsExplosion = true;
    // Held while the player stays in it: the burst plays on, once.
    if (ani && !ani->isInState("Explosion")) ani->play("Explosion");
    Speed = 0;
  }
  if (rig) rig->setVelocity({rig->velocity().x, Speed});
}

void enmity14::HanleDame() {
  if (!hm || !Complite) return;
  hm->MinusHealth({.damage = kBurstDamage, .direction = facing(gameObject()), .knockBack = 0,
                   .source = &gameObject()});
}

// Destroys nothing: it sends the drop back to fall again. The earlier return is stopped first, so
// that two never run at once.
void enmity14::DestroyThis() {
  stopRoutine(again_);
  again_ = startRoutine(FallAgain());
}

// After a burst, IsExplosion stays set and Speed stays 0 through the wait, so the hidden drop
// hangs at its start and ground there cannot set it off.
Routine enmity14::FallAgain() {
  auto* sprite = getComponent<SpriteRenderer>();
  if (sprite) sprite->setEnabled(false);
  gameObject().setPosition(StartPos);
  co_await wait(WaitTime);
  if (sprite) sprite->setEnabled(true);
  if (ani) ani->play("Walk");
  IsExplosion = false;
  Complite = false;
  Speed = DefSpeed;
}

// The first enabling is only counted, since StartPos is not known before start has run.
void enmity14::onEnable() {
  if (Count == 0) {
    Count = 1;
    return;
  }
  // Switched off and on again (a region of the level): it starts over.
  if (started_) DestroyThis();
  ++Count;
}

// ------------------------------------------------------------------ the creature

void enmity15::start() {
  eh = getComponent<EnmitysHealth>();
  const PlayerTarget target = PlayerTarget::find(world());
  hm = target.health;
  Player = target.object;
}

void enmity15::update() {
  if (!eh) return;
  // A burst that caught the player heals once; its drop counts again when it falls anew.
  std::erase_if(healedBy_, [](const Ref<enmity14>& drop) { return !drop || !drop->Complite; });
  for (const Ref<enmity14>& drop : em14s) {
    // A drop met during the wait is skipped without being noted, so it can still heal afterwards
    // if its Complite is still set.
    if (!drop || !drop->Complite || IsWait) continue;
    if (std::find(healedBy_.begin(), healedBy_.end(), drop) != healedBy_.end()) continue;
    // Noted before the health is checked, so a burst at full health is used up too.
    healedBy_.push_back(drop);
    if (eh->CurrentHealth < eh->TotalHealth) {
      // Heals what is missing, at most 100: 950 of 1000 gains 50, 700 of 1000 gains 100. It goes
      // through MinusHealth as negative damage.
      const int heal = std::min(eh->TotalHealth - eh->CurrentHealth, kMostHeal);
      eh->MinusHealth({.damage = -heal, .effectAt = kHealShownAt, .source = &drop->gameObject()});
    }
    startRoutine(Wait());
  }
  if (eh->CurrentHealth <= 0)
    for (const Ref<enmity14>& drop : em14s)
      if (drop) world().destroy(&drop->gameObject());
}

Routine enmity15::Wait() {
  IsWait = true;
  co_await wait(kHealEvery);
  IsWait = false;
}

// ------------------------------------------------------------------ the refill

void e14Plus::update() {
  for (size_t i = 0; i < objs.size(); ++i) {
    // CurrentCreate holds a single slot, so the other empty ones wait until IsCreate is cleared.
    if (objs[i] || IsCreate) continue;
    CurrentCreate = int(i);
    startRoutine(Create());
  }
}

Routine e14Plus::Create() {
  IsCreate = true;
  co_await wait(1);
  // Cleared before the checks, so a missing template does not block the refill for good; update
  // simply tries again.
  IsCreate = false;
  const Template* copy = obj.get();
  // The slot was chosen before the wait, so it is checked against the list as it is now.
  if (!copy || CurrentCreate >= int(objs.size())) co_return;
  objs[size_t(CurrentCreate)] = world().spawn(*copy, gameObject().position());
}

}  // namespace wf

using wf::e14Plus;
using wf::enmity14;
using wf::enmity15;

WF_COMPONENT(enmity14) {
  WF_FIELDS(Speed, DefSpeed, mask_player, mask_ground, IsExplosion, Count, StartPos, Complite, burst);
  t.field("WaitTime", &enmity14::WaitTime, wf::limits::within(0, 600));
  t.field("DistacePlayer", &enmity14::DistacePlayer, wf::limits::within(0, 20));
  WF_METHODS(HanleDame, DestroyThis);
}

WF_COMPONENT(enmity15) { WF_FIELDS(em14s, IsWait); }

WF_COMPONENT(e14Plus) { WF_FIELDS(objs, obj, IsCreate, CurrentCreate); }
