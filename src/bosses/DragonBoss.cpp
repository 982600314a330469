#include "src/bosses/DragonBoss.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/bosses/CallHole.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "src/ui/BossBar.h"

namespace wf {

void DragonBoss::start() {
  GameObject& self = gameObject();
  rig = getComponent<Body>();
  if (GameObject* script = self.findChild("Script")) {
    anim = script->getComponent<Animator>();
    eh = script->getComponent<EnemysHealth>();
    hb = script->findChild("HealthBar");
    Bottom = script->findChild("Bottom");
    Right = script->findChild("Right");
    Top = script->findChild("Top");
  }
  if (GameObject* camera = world().findWithTag("MainCamera")) mc = camera->getComponent<MainCamera>();
  Audio = getComponent<AudioSource>();
  for (BoxCollider* box : self.getComponents<BoxCollider>()) boxs.emplace_back(box);
  circle = getComponent<CircleCollider>();
  Player = PlayerTarget::find(world()).object;
  home_ = self.position();
  ground_ = Layers::mask({"Ground"});
}

bool DragonBoss::IsGround() const { return touches(Bottom, 0.1f, ground_); }
bool DragonBoss::IsRight() const { return touches(Right, 0.1f, ground_); }
bool DragonBoss::IsTop() const { return touches(Top, 0.1f, ground_); }

void DragonBoss::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (!IsPlayer) {
    startRoutine(Attack1());
    if (GameObject* doors = Doors ? Doors.get() : gameObject().findChild("Doors")) {
      Doors = doors;
      doors->setActive(true);
      doors->setParent(nullptr);
    }
    IsPlayer = true;
    BossBar::follow(world(), eh, Title);
    if (boxs.size() >= 2) {
      if (boxs[0]) boxs[0]->setEnabled(false);
      if (boxs[1]) boxs[1]->setEnabled(true);
    }
  }
  // Armed by each dive and spent by the first touch; the waking touch finds it spent.
  if (IsPlayer && !IsDamge) {
    if (auto* hm = other.gameObject().getComponent<HealthManager>())
      hm->MinusHealth({.damage = 250, .direction = facing(gameObject()), .knockBack = 5, .source = &gameObject()});
    IsDamge = true;
  }
}

Routine DragonBoss::Attack1() {
  co_await wait(0.5f);
  Move = {rig ? rig->velocity().x : 0, 8};
  co_await wait(0.5f);
  Move = {rig ? rig->velocity().x : 0, 0};
  if (rig) rig->setConstraints(Constraints::FreezeAll);
  if (anim && !(eh && eh->IsDead)) anim->play("Fly");
  if (Audio) {
    Audio->clip = SoundDragon;
    Audio->loop = true;
    Audio->play();
  }
  co_await wait(1.f);
  IsDamge = false;
  if (rig) rig->setConstraints(Constraints::FreezeRotation);
  if (anim && !(eh && eh->IsDead)) anim->play("Idle");
  if (Player) {
    Vec2 from = gameObject().position(), to = Player->position();
    setFacing(gameObject(), sideOf(gameObject(), to.x));
    Move = (to - from).normalized() * 20;
  }
  IsFly = true;
}

void DragonBoss::crash() {
  Move = {0, 0};
  if (const Template* effect = Effect.get()) {
    GameObject* copy = world().spawn(*effect, gameObject().position());
    // As a child, the effect also delays the death check in update for as long as it exists.
    copy->setParent(&gameObject());
    copy->setLocalScale({1, 1});
  }
  if (mc) mc->ShakeCamera(0.5f, 1);
  IsFly = false;
  isAttack = false;
  if (circle) circle->setEnabled(true);
  // With IsShake set and isAttack cleared, update may start the next attack when the shaking ends.
  IsShake = true;
  if (Audio) {
    Audio->clip = SoundExplosion;
    Audio->loop = false;
    Audio->play();
  }
}

void DragonBoss::sleepAgain() {
  stopAllRoutines();
  Move = {0, 0};
  IsFly = IsShake = isAttack = IsPlayer = false;
  IsDamge = true;
  gameObject().setPosition(home_);
  if (rig) {
    rig->setVelocity({0, 0});
    rig->setConstraints(Constraints::FreezeRotation);
  }
  if (anim && !(eh && eh->IsDead)) anim->play("Sleep");
  if (Audio) Audio->stop();
  if (circle) circle->setEnabled(false);
  if (boxs.size() >= 2) {
    if (boxs[0]) boxs[0]->setEnabled(true);
    if (boxs[1]) boxs[1]->setEnabled(false);
  }
  if (Doors) Doors->setActive(false);
  BossBar::release(world(), eh);
}

// The defeat ends the cycle wherever it was: a rise, a hover or a dive.
void DragonBoss::fallDefeated() {
  defeated_ = true;
  stopAllRoutines();
  IsFly = isAttack = false;
  Move = {0, -15};
  if (rig) rig->setConstraints(Constraints::FreezeRotation);
}

// Its feet onto the ground under it, should the death have ended in the air.
void DragonBoss::putOnGround() {
  GameObject& self = gameObject();
  if (RaycastHit hit = Physics::raycast(self.position() + Vec2{0, 0.5f}, {0, -1}, 50, ground_))
    self.setPosition({self.position().x, hit.point.y});
}

void DragonBoss::update() {
  GameObject& self = gameObject();
  // Behind the barrier the player can only have come back from a lost life:
  // the dragon would hunt the fighter across the whole level, and the barrier
  // would keep the fighter out of the arena.
  if (IsPlayer && !defeated_ && Doors && Player && Player->position().x < Doors->position().x) sleepAgain();
  if (eh && eh->IsDead && !defeated_) fallDefeated();
  if (self.childCount() == 0 && !isDead) {
    isDead = true;
    if (rig) rig->setConstraints(Constraints::FreezeAll);
    putOnGround();  // the portal opens where it lies
    if (Doors) world().destroy(Doors);
    if (auto* portal = getComponent<CallHole>()) portal->InstanceHole();
    world().destroy(&self);
  }
  if (hb) hb->setLocalScale(self.localScale());
  if (rig) rig->setVelocity(Move);
  if (defeated_) {
    // Down to the ground it drops, as from a ceiling.
    if (IsGround()) Move = {0, 0};
  } else if (IsFly) {
    // A ceiling, or a wall in the air, turns the dive into a drop.
    if (IsTop() || (IsRight() && !IsGround())) Move = {rig ? rig->velocity().x : 0, -15};
    if (IsGround() && !IsShake) crash();
  }
  const bool shaking = mc && mc->IsShake;
  if (IsShake && !shaking && !isAttack && !isDead && !(eh && eh->IsDead)) {
    isAttack = true;
    if (circle) circle->setEnabled(false);
    IsShake = false;
    startRoutine(Attack1());
  }
}

}  // namespace wf

using wf::DragonBoss;

WF_COMPONENT(DragonBoss) {
  WF_FIELDS(Move, IsFly, IsShake, isAttack, IsPlayer, IsDamge, SoundExplosion, SoundDragon, Effect, isDead, Title);
}
