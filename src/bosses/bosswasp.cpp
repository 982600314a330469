#include "src/bosses/bosswasp.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/bosses/Creatures.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/HealthBar.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
constexpr float kRise = 0.5f;  // seconds up, then down to where it began
constexpr float kCheck = 0.1f;
constexpr float kClimb = 0.5f;  // of the forward speed
// The shared hit clip on the shared hit channel.
constexpr int kBurstClip = 2, kBurstChannel = 2;
}  // namespace

GameObject& bosswasp::flyer() const {
  GameObject* parent = gameObject().parent();
  return parent ? *parent : gameObject();
}

void bosswasp::onEnable() {
  if (++Count > 1 && started_) zigzag_ = startRoutine(ZigZag());
}

void bosswasp::start() {
  rig = flyer().getComponent<Body>();
  anim = getComponent<Animator>();
  eh = getComponent<EnemysHealth>();
  box = getComponent<BoxCollider>();
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  hm = target.health;
  zigzag_ = startRoutine(ZigZag());
  started_ = true;
}

bool bosswasp::IsGround() const { return atTurningMarker(Right.get()); }
bool bosswasp::IspPlayer() const { return playerInBox(box.get()); }

void bosswasp::update() {
  GameObject& self = gameObject();
  if (IsGround()) turnAround(self);
  if (eh && eh->CurrentHealth == 0) IsExplosion = true;
  if (rig) rig->setVelocity(IsExplosion ? Vec2{0, 0} : Vec2{Speed.x * facing(self), Speed.y});
  // One struck down bursts where it is and hurts no one: only a flying wasp's touch counts.
  const bool struckDown = eh && eh->IsDead;
  if (!IsDamage && !struckDown && IspPlayer()) {
    if (rig) rig->setConstraints(Constraints::FreezeAll);
    const bool burstsNow = !IsExplosion;
    if (burstsNow) {
      if (eh) {
        // Spent as it bursts: whatever reads its health (an orb it carries) sees it dead.
        eh->IsDead = true;
        eh->CurrentHealth = 0;
        HideHealthBar(eh->HealthBar.get(), eh->gameObject());
      }
      if (anim) anim->play("Dead");
    }
    IsExplosion = IsDamage = true;
    if (player) hurtOnContact(hm.get(), Damage, self);
    // Its burst is its death: what counts the dead (a door, a challenge) hears of it too.
    if (burstsNow && eh) eh->died.emit({eh->gameObject(), Hit{.selfDestruct = true, .source = &self}});
  }
  if (IsExplosion && !IsPlaySound) {
    IsPlaySound = true;
    if (SoundEffects* sounds = SoundEffects::find(world())) sounds->PlaySound(kBurstClip, kBurstChannel);
  }
}

Routine bosswasp::ZigZag() {
  for (;;) {
    const float r = float(Random::range(6, 8));  // 6 or 7
    GameObject& body = flyer();
    DefPositionY = body.position().y;
    Speed = {r, r * kClimb};
    co_await wait(kRise);
    Speed = {r, -r * kClimb};
    while (body.position().y > DefPositionY) co_await wait(kCheck);
    body.setPosition({body.position().x, DefPositionY});
  }
}

void bosswasp::onDisable() {
  if (!started_) return;  // switched off before its first zigzag: it has no height of its own yet
  GameObject& body = flyer();
  body.setPosition({body.position().x, DefPositionY});
}

void bosswasp::DestroyThis() { world().destroy(&flyer()); }

}  // namespace wf

using wf::bosswasp;

WF_COMPONENT(bosswasp) {
  WF_FIELDS(Right, Damage, Count, DefPositionY, Speed, IsExplosion, IsDamage, IsPlaySound);
  WF_METHODS(DestroyThis);
}
