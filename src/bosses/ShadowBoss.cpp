/*
 * Runs a fight in which one component spawns the next. HeartShadow, once the player has entered
 * its trigger, keeps up to three ShadowBoss copies in objs and ends the music and opens the hole
 * when the boss's health reports death. Each copy fires ShadowEffect bolts and sets their Speed,
 * then leaves by one of two ways: OnClose() plays "Down" if it was not struck down, while OnDead()
 * starts a countdown that destroys it. Methods listed in WF_METHODS can be called by name, so
 * those names have to stay in step with their callers.
 */
#include "src/bosses/ShadowBoss.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/bosses/CallHole.h"
#include "src/core/Library.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"
#include "src/ui/BossBar.h"

namespace wf {

namespace {
constexpr int kMostCopies = 3;
constexpr float kTopLimit = 99;
constexpr int kBolts = 5;
constexpr float kBoltEvery = 0.3f, kBoltSpeed = 20;
constexpr float kCountEvery = 0.4f;
constexpr int kHitClip = 2, kHitChannel = 2;
}  // namespace

// ------------------------------------------------------------------ the heart

void HeartShadow::start() {
  if (GameObject* boss = gameObject().parent()) {
    eh = boss->getComponent<EnemysHealth>();
    ch = boss->getComponent<CallHole>();
  }
  Player = PlayerTarget::find(world()).object;
  if (GameObject* bottom = gameObject().findChild("LimitBottom")) limit = bottom->position().y;
}

void HeartShadow::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || SetCreate) return;
  SetCreate = true;
  // The arena's trigger has done its work once SetCreate is set, so its box is switched off.
  if (auto* area = getComponent<BoxCollider>()) area->setEnabled(false);
  BossBar::follow(world(), eh, Title);
  music_.begin(world(), Music);
}

void HeartShadow::update() {
  const bool bossDead = eh && eh->IsDead;
  if (bossDead && !IsDead) {
    if (ch) ch->InstanceHole();
    IsDead = true;
    music_.end(world());
  }
  // Copies destroy themselves, so their references are seen here as empty and removed before the
  // size is tested below.
  for (int i = 0; i < int(objs.size());) {
    if (objs[size_t(i)]) {
      ++i;
      continue;
    }
    objs.erase(objs.begin() + i);
    // spawn() marks index 0, so when the front copy goes, the next one rises directly behind the
    // player again instead of at a scattered point.
    if (i == PlayerIndex) PlayerIndex = -1;
  }
  if (!IsCreate && Player && int(objs.size()) < kMostCopies && SetCreate) {
    // Set before the routine starts and cleared only at its end, IsCreate keeps a single spawn
    // pending through the one second wait.
    IsCreate = true;
    if (!bossDead) startRoutine(spawn());
  }
}

Routine HeartShadow::spawn() {
  co_await wait(1);
  // A spawn that finds the player gone or the boss dead leaves IsCreate set: no more copies.
  if (!Player || (eh && eh->IsDead)) co_return;
  Vec2 at = Player->position();
  at.x -= facing(*Player);  // a unit behind her
  if (PlayerIndex == -1) {
    PlayerIndex = 0;
  } else {
    at.x += float(Random::range(-3, 3));
    at.y += float(Random::range(-3, 3));
  }
  // A scattered copy may not rise below the LimitBottom marker. std::clamp needs limit to be no
  // greater than kTopLimit.
  at.y = std::clamp(at.y, limit, kTopLimit);
  if (const Template* copy = ShadowBoss.get()) objs.emplace_back(world().spawn(*copy, at));
  IsCreate = false;
}

// ------------------------------------------------------------------ a copy

void ShadowBoss::start() {
  GameObject& self = gameObject();
  anim = getComponent<Animator>();
  sr = getComponent<SpriteRenderer>();
  box = getComponent<BoxCollider>();
  healthBar = self.findChild("HealthBar");
  TimeDown = self.findChild("HealthBar/Time");
  Player = PlayerTarget::find(world()).object;
  // Without a player there is nothing to face, so the copy neither fires nor schedules its
  // closing.
  if (!Player) return;
  for (Component* part : {static_cast<Component*>(box.get()), static_cast<Component*>(sr.get()),
                          static_cast<Component*>(anim.get())})
    if (part) part->setEnabled(true);
  // A copy's bolts fly against its facing sign. With the player facing 1, the copy stands behind
  // her facing -1, spawns a bolt at its x + 1 and gives it speed -1 * -20 = 20, towards her.
  setFacing(self, -facing(*Player));
  // Its digits read the right way round, however the copy faces.
  if (TimeDown) TimeDown->setLocalScale({facing(self) * 0.01f, 0.01f});
  startRoutine(fire());
  invoke("OnClose", Time);
}

Routine ShadowBoss::fire() {
  for (int i = 0; i < kBolts; ++i) {
    co_await wait(kBoltEvery);
    if (IsDead) co_return;  // struck down, it fires no more
    const Template* bolt = EffectSkill.get();
    if (!bolt) continue;
    GameObject& self = gameObject();
    const float side = facing(self);
    GameObject* copy = world().spawn(*bolt, {self.position().x - side, self.position().y});
    copy->setLocalScale({-side, 1});
    if (auto* effect = copy->getComponent<ShadowEffect>()) effect->Speed = side * -kBoltSpeed;
  }
}

void ShadowBoss::OnClose() {
  if (!IsDead && anim) anim->play("Down");
}

void ShadowBoss::ShowHealthBar() {
  if (healthBar) healthBar->setActive(true);
}

void ShadowBoss::SetHide() {
  // The first call only counts; the second switches off the box and the health bar. DestroyThis()
  // likewise acts on its second call.
  if (++CountHide < 2) return;
  if (box) box->setEnabled(false);
  if (healthBar) healthBar->setActive(false);
}

void ShadowBoss::DestroyThis() {
  if (++CountDestroy >= 2) world().destroy(&gameObject());
}

void ShadowBoss::OnDead() {
  if (IsDead) return;
  IsDead = true;
  if (TimeDown) TimeDown->setActive(true);
  startRoutine(countDown());
}

Routine ShadowBoss::countDown() {
  UIText* digits = TimeDown ? TimeDown->getComponent<UIText>() : nullptr;
  while (true) {
    co_await wait(kCountEvery);
    --CountTime;
    if (digits) digits->text = std::to_string(CountTime);
    // Leaving at zero before the colour is looked up keeps the index from going negative. With the
    // defaults, the digits 4, 3, 2, 1 take Colors[3] down to Colors[0], and the copy goes after
    // five waits of 0.4 s, 2 s in all.
    if (CountTime <= 0) break;
    if (digits && CountTime - 1 < int(Colors.size())) digits->outlineColor = Library::HexColor(Colors[size_t(CountTime - 1)]);
  }
  world().destroy(&gameObject());
}

// ------------------------------------------------------------------ a bolt

void ShadowEffect::start() {
  Player = PlayerTarget::find(world()).object;
  anim = getComponent<Animator>();
  rig = getComponent<Body>();
  startRoutine(removeLater());
}

Routine ShadowEffect::removeLater() {
  co_await wait(TimeDestroy);
  // A bolt that is bursting is left alone here, so that the timer does not cut its burst short;
  // DestroyThis() is also exposed by name to end it.
  if (!IsExplosion) DestroyThis();
}

void ShadowEffect::update() { setVelocityX(rig, IsExplosion ? 0 : Speed); }

void ShadowEffect::onTriggerEnter(Collider& other) {
  // IsExplosion is set at the first hit, so a second player collider touching the same bolt does
  // no more damage.
  if (!other.gameObject().compareTag("Player") || !Player || IsExplosion) return;
  if (SoundEffects* sounds = SoundEffects::find(world())) sounds->PlaySound(kHitClip, kHitChannel);
  IsExplosion = true;
  if (anim) anim->setEnabled(true);
  if (auto* hm = other.gameObject().getComponent<HealthManager>())
    hm->MinusHealth({.damage = Damage, .direction = facing(gameObject()), .knockBack = 5, .source = &gameObject()});
}

void ShadowEffect::DestroyThis() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::HeartShadow;
using wf::ShadowBoss;
using wf::ShadowEffect;

WF_COMPONENT(HeartShadow) {
  WF_FIELDS(ShadowBoss, limit, IsCreate, IsDead, PlayerIndex, SetCreate, Title, Music);
}

WF_COMPONENT(ShadowBoss) {
  WF_FIELDS(Time, CountTime, CountDestroy, CountHide, Colors, IsDead, EffectSkill);
  WF_METHODS(ShowHealthBar, SetHide, DestroyThis, OnDead, OnClose);
}

WF_COMPONENT(ShadowEffect) {
  WF_FIELDS(Speed, TimeDestroy, Damage, IsExplosion);
  WF_METHODS(DestroyThis);
}
