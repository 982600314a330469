/*
 * Runs a fight scored by destroyed eyebots. BossPC launches them on a timer and gives each a
 * reference to itself; an eyebot reports a hit, a crash or its own destruction through
 * ChangedKills(), which moves the count, sets off the thunder or ends the fight. One that merely
 * runs out of time reports nothing. The boss's trigger callbacks keep IsPlayer, which decides both
 * whether thunder hurts and whether eyebots can be struck.
 */
#include "src/bosses/BossPC.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/bosses/CallHole.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "src/ui/BossBar.h"

namespace wf {

namespace {
constexpr float kThunderEvery = 0.3f;
constexpr float kLaunchSpread = 0.5f;
constexpr float kProbe = 0.1f;

// The text sits on the first child of the named object; a missing object or child gives null, and
// the counter is then simply not written.
UIText* counterUnder(GameObject& self, const char* name) {
  GameObject* info = self.findChild(name);
  return info && info->childCount() > 0 ? info->child(0)->getComponent<UIText>() : nullptr;
}

std::string countText(const BossPC& boss) {
  return std::to_string(boss.CountKillEnemys) + "/" + std::to_string(boss.TotalKill);
}

// A blow pushing her the way the attacker faces.
void hurtPlayer(HealthManager* health, int damage, GameObject& from) {
  if (health) health->MinusHealth({.damage = damage, .direction = facing(from), .knockBack = 5, .source = &from});
}
}  // namespace

// ------------------------------------------------------------------ the boss

void BossPC::start() {
  GameObject& self = gameObject();
  text = counterUnder(self, "Info kills");
  anim = getComponent<Animator>();
  Audio = getComponent<AudioSource>();
  if (Audio) Thunder_ = Audio->clip;
  ch = getComponent<CallHole>();
  PlayerTarget target = PlayerTarget::find(world());
  Player = target.object;
  hm = target.health;
  ctl = target.controller;
  BigThunders = self.findChild("Big Thunders");
  showCount();
}

void BossPC::showCount() {
  if (text) text->text = countText(*this);
}

void BossPC::update() {
  // IsCreate means a launch is already pending. intEyebot() clears it, so there is one timer at a
  // time and the next wait starts only after the launch.
  if (IsCreate || IsDead) return;
  IsCreate = true;
  invoke("intEyebot", WaitInt);
}

void BossPC::intEyebot() {
  IsCreate = false;
  const Template* bot = eyebot.get();
  if (!bot) return;
  Vec2 at = gameObject().position();
  GameObject* copy = world().spawn(*bot, {at.x, at.y + Random::range(-kLaunchSpread, kLaunchSpread)});
  // `class` is needed because the member `eyebot`, the template, hides the type of the same name.
  if (auto* e = copy->getComponent<class eyebot>()) e->bc = this;
  // A launch pending when the boss dies still arrives here; the check keeps it from replacing the
  // "Dead" animation.
  if (anim && !IsDead) anim->play("Launch");
}

void BossPC::ChangedKills(int value) {
  // A full count is final: a late report can neither lower it nor play the death again.
  if (CountKillEnemys >= TotalKill) return;
  // Held at zero, so a hit on the player at 0 leaves 0 rather than -1.
  CountKillEnemys = std::max(0, CountKillEnemys + value);
  if (CountKillEnemys == TotalKill) {
    IsDead = true;
    if (anim) anim->play("Dead");
    music_.end(world());
    if (Audio && SoundDead) {
      Audio->loop = false;
      Audio->play(SoundDead);
    }
  }
  // Both 0 and -1 discharge the thunder; a kill does not.
  if (value <= 0) {
    if (Audio) Audio->play(Thunder_);
    if (BigThunders) BigThunders->setActive(true);
    IsAttack = true;
    invoke("OffAttack", TimeAttack);
  }
  showCount();
}

void BossPC::OffAttack() {
  if (Audio) Audio->stop();
  if (BigThunders) BigThunders->setActive(false);
  IsAttack = false;
}

void BossPC::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !playerTouches_.enter(other)) return;
  // Leaving and coming back must not add a second bar or restart the track.
  if (!barShown_) {
    barShown_ = true;
    // The bar empties as kills rise: 20 of 50 gives 0.6. A total of zero gives an empty bar
    // instead of a division by zero.
    BossBar::follow(world(), *this, [this] { return TotalKill > 0 ? 1.f - float(CountKillEnemys) / float(TotalKill) : 0.f; },
                    Title);
    music_.begin(world(), Music);
  }
}

void BossPC::onTriggerStay(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  IsPlayer = true;
  // IsOnAttack allows one pending blow at a time, so the blows follow each other at least 0.3
  // seconds apart while the thunder lasts, however often this callback runs.
  if (IsAttack && !IsOnAttack) {
    IsOnAttack = true;
    invoke("MinusHealthPlayer", kThunderEvery);
  }
}

void BossPC::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.exit(other)) IsPlayer = false;
}

void BossPC::MinusHealthPlayer() {
  IsOnAttack = false;
  // Asked again because the player may have left the area since the blow was scheduled.
  if (IsPlayer && Player) hurtPlayer(hm, Minus, gameObject());
}

void BossPC::OnDestroyThis() {
  if (ch) ch->InstanceHole();
  world().destroy(&gameObject());
}

// Health is locked along with the run, so she cannot be hurt while unable to get away.
void BossPC::LockPlayer(bool Set) {
  if (!Player) return;
  if (ctl) ctl->LockX = Set;
  if (hm) hm->lockHealth = Set;
}

Routine BossPC::CloseWall() {
  MainCamera* camera = nullptr;
  if (GameObject* c = world().findWithTag("MainCamera")) camera = c->getComponent<MainCamera>();
  LockPlayer(true);
  if (camera) {
    camera->MovePos = WallsView;
    camera->MoveCamera = true;
  }
  // One second passes before the walls go and half a second after, so the player is held for about
  // 1.5 seconds in all.
  co_await wait(1);
  if (GameObject* walls = gameObject().findChild("Walls")) walls->setActive(false);
  co_await wait(0.5f);
  // Player and camera are let go before the boss is destroyed, because this routine belongs to it
  // and nothing else here would release them.
  LockPlayer(false);
  if (camera) camera->MoveCamera = false;
  world().destroy(&gameObject());
}

// ------------------------------------------------------------------ an eyebot

void eyebot::start() {
  GameObject& self = gameObject();
  rig = getComponent<Body>();
  anim = getComponent<Animator>();
  eh = getComponent<EnemysHealth>();
  Audio = getComponent<AudioSource>();
  if (Audio && SoundLaunch) Audio->play(SoundLaunch);
  text = counterUnder(self, "info kills");
  if (bc) showCount();
  player = PlayerTarget::find(world()).object;
  Right = self.findChild("Right");
  player_ = Layers::mask({"Player"});
  ground_ = Layers::mask({"Ground"});
  startRoutine(removeLater());
}

void eyebot::showCount() {
  // Remembers the count on display, so update() rewrites the text only when the boss's count has
  // moved.
  CurrentCount = bc->CountKillEnemys;
  if (text) text->text = countText(*bc);
}

Routine eyebot::removeLater() {
  co_await wait(TimeDestroy);
  // One that is already exploding is left to finish; DestroyThis() can also be called by name.
  if (!Explosion) DestroyThis();
}

void eyebot::update() {
  // Explosion also serves as the "already reported" mark: once it is set, neither a touch nor a
  // death reports again.
  if (!Explosion && Right) {
    const LayerMask touched = markersAt(Right->position(), kProbe, anyOf({player_, ground_}));
    // The player counts before a wall touched in the same frame.
    if (found(touched, player_)) {
      HandleCount(-1);
      OnExplosion(true);
    } else if (found(touched, ground_)) {
      HandleCount(0);
      OnExplosion(false);
    }
  }
  if (bc) {
    if (CurrentCount != bc->CountKillEnemys) showCount();
    if (bc->CountKillEnemys == bc->TotalKill) DestroyThis();
    if (eh) eh->IsActive = bc->IsPlayer;  // struck only from inside the boss's area
  }
  setVelocityX(rig, Explosion ? 0 : Speed);
  // Checked after the touches, so an eyebot that reaches the player and dies in the same frame
  // counts as -1 only, not also as +1.
  if (eh && eh->IsDead && !Explosion) {
    HandleCount(1);
    OnExplosion(false);
  }
}

void eyebot::HandleCount(int value) {
  if (bc) bc->ChangedKills(value);
}

void eyebot::OnExplosion(bool IsPlayer) {
  if (eh) eh->PlayerKill = false;
  Explosion = true;
  if (anim) anim->play("Explosion");
  if (Audio && SoundExplosion) Audio->play(SoundExplosion);
  if (IsPlayer && player) hurtPlayer(player->getComponent<HealthManager>(), Minus, gameObject());
}

void eyebot::DestroyThis() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::BossPC;
using wf::eyebot;

WF_COMPONENT(BossPC) {
  WF_FIELDS(eyebot, TimeAttack, WaitInt, IsPlayer, IsAttack, IsCreate, IsOnAttack, IsDead, CountKillEnemys, TotalKill,
            Minus, SoundDead, Music, WallsView, Title);
  WF_METHODS(ChangedKills, OffAttack, MinusHealthPlayer, intEyebot, OnDestroyThis, CloseWall);
}

WF_COMPONENT(eyebot) {
  WF_FIELDS(Speed, TimeDestroy, Minus, Explosion, bc, CurrentCount, SoundLaunch, SoundExplosion);
  WF_METHODS(HandleCount, DestroyThis);
}
