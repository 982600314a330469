/*
 * Leads a gunner through a one-way sequence: wait for the dragon, run ahead of it, stop at a wall,
 * then stand and shoot. Update watches for each trigger and starts the matching routine once, with
 * IsWait and IsWaitShoot as the latches. The routines and update change only Speed, which update
 * turns into velocity at its end. Grace runs beside this and can repeat, disarming the barriers
 * when the player dies during the run.
 */
#include "src/enemies/Enmity10.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/bosses/Dragon.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/pervent.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kDragonNear = 2.2f;  // the detector feels the dragon this near
constexpr float kWallNear = 0.3f;    // the front point meets a wall this near
constexpr float kRunSpeed = 10;      // its run, and the dragon's behind it
constexpr float kStartle = 1;        // from feeling the dragon to the run
constexpr float kSettle = 0.5f;      // from the wall to the first shot
constexpr float kShotSpeed = 50;     // of the bullet that is seen
constexpr float kDropGravity = 10;

// Gives null past the end, so an object with fewer children leaves the matching reference empty.
GameObject* child(GameObject& o, std::size_t i) { return i < o.children().size() ? o.children()[i] : nullptr; }
}  // namespace

void Enmity10::start() {
  GameObject& self = gameObject();
  // The children are found by position, so their order matters: detector, the one Run hides, front
  // point, fire, health bar.
  pervent = child(self, 0);
  Right = child(self, 2);
  fire = child(self, 3);
  healthbar = child(self, 4);
  ani = getComponent<Animator>();
  rig = getComponent<Body>();
  Audio = getComponent<AudioSource>();
  hm = PlayerTarget::find(world()).health;
  eh = getComponent<EnmitysHealth>();
}

// Both probes use mask_ground; only the point and the radius tell dragon from wall. The dragon
// must therefore have a collider on a layer of that mask.
bool Enmity10::IsDragon() const { return touches(pervent.get(), kDragonNear, mask_ground); }
bool Enmity10::IsEnd() const { return touches(Right.get(), kWallNear, mask_ground); }

MainCamera* Enmity10::camera() const {
  GameObject* cam = world().findWithTag("MainCamera");
  return cam ? cam->getComponent<MainCamera>() : nullptr;
}

void Enmity10::update() {
  if (!IsWait && IsDragon()) {
    IsWait = true;
    startRoutine(Run());
  }
  // Setting IsWaitShoot also ends the loop in Run, whether or not the target was reached.
  if (!IsWaitShoot && IsEnd()) {
    Speed = 0;
    IsWaitShoot = true;
    if (ani) ani->play("WaitShoot");
    if (auto* sr = getComponent<SpriteRenderer>()) sr->flipX = true;
    startRoutine(ShootStart());
  }
  // Speed is not 0 only while running, so a death before the run or after the wall starts no
  // grace.
  if (hm && hm->currentHealth == 0 && Speed != 0 && !IsWaitPervent) {
    IsWaitPervent = true;
    startRoutine(Grace());
  }
  // Checked each frame, so a fire that ShootStart switches on after her death goes off again.
  if (eh && eh->CurrentHealth <= 0 && fire) fire->setActive(false);
  setVelocityX(rig.get(), Speed);
}

Routine Enmity10::Run() {
  co_await wait(kStartle);
  GameObject& self = gameObject();
  if (ani) ani->play("Walk");
  auto* sr = getComponent<SpriteRenderer>();
  if (sr) sr->flipX = false;
  if (GameObject* hidden = child(self, 1)) hidden->setActive(false);
  MainCamera* mc = camera();
  const float viewX = mc ? mc->gameObject().position().x : self.position().x;
  const float extent = mc ? mc->horzExtent : 0;
  // Taken once, so it does not move with the camera. With the view at 0, an extent of 10 and a
  // sprite 2 wide it is 15 - 1 = 14. Without a camera it is no further than her own position, so
  // the loop below ends at once.
  const float target = viewX + 1.5f * extent - spriteWidth(sr) * 0.5f;
  Speed = kRunSpeed;
  if (dragon) dragon->Speed = kRunSpeed;
  if (mc) mc->LeftCamera = true;
  // Out of sight half a view past the right edge: the detector has done.
  while (self.position().x < target && !IsWaitShoot) co_await wait(0.01f);
  if (pervent) world().destroy(pervent.get());
}

Routine Enmity10::ShootStart() {
  co_await wait(kSettle);
  if (ani) ani->play("Shooter");
  if (fire) fire->setActive(true);
  if (healthbar) healthbar->setActive(true);
  if (eh) eh->setEnabled(true);
  if (MainCamera* mc = camera()) mc->LeftCamera = false;
  // Turns the barriers into solid ground, disarmed, now that the chase is over.
  SetPervent(false, false, true);
  // The rock ends up held sideways and against rotation but free to move vertically.
  if (Body* rock = RockWalk ? RockWalk->getComponent<Body>() : nullptr) {
    rock->setConstraints(Constraints::None);
    rock->setConstraints(Constraints::FreezePositionX);
    rock->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
  }
  if (rig) {
    // She is held in place sideways, while the stronger gravity brings her down.
    rig->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
    rig->setGravityScale(kDropGravity);
  }
}

// A death in the chase disarms the barriers; they stay harmless until the
// player is back and for a while after, or she would come back into them.
Routine Enmity10::Grace() {
  SetPervent(false, true, false);
  while (hm && hm->currentHealth == 0) co_await nextFrame();
  co_await wait(kGrace);
  // Cleared once the wait is over, so that another death in the run can start a new grace.
  IsWaitPervent = false;
  SetPervent(true, true, false);
}

// Action arms the barriers, IsTrigger chooses between passing through and solid, and Mask makes
// them ground. Mask also takes away the tag they are found by, so later calls no longer reach
// them: a Grace still waiting when the shooting starts cannot arm them again.
void Enmity10::SetPervent(bool Action, bool IsTrigger, bool Mask) {
  for (GameObject* barrier : world().findAllWithTag("pervent")) {
    if (auto* p = barrier->getComponent<wf::pervent>()) p->IsAction = Action;
    if (auto* box = barrier->getComponent<BoxCollider>()) box->setTrigger(IsTrigger);
    if (Mask) {
      barrier->setLayer(Layers::named("Ground"));
      barrier->setTag("Ground");
    }
  }
}

void Enmity10::Shoot() {
  GameObject& self = gameObject();
  const float s = facing(self);
  const Vec2 muzzle = fire ? fire->position() : self.position();
  if (const Template* shot = bullet.get()) {
    GameObject* copy = world().spawn(*shot, muzzle);
    // Her art faces left at a positive scale, so at scale 1 the bullet flies at -50 and is itself
    // scaled to -1.
    if (auto* body = copy->getComponent<Body>()) body->setVelocity({-kShotSpeed * s, 0});
    copy->setLocalScale({-s, 1});
  }
  // Shots that come faster than the clip ends do not restart it.
  if (Audio && !Audio->isPlaying()) Audio->play(shooting);
  // The line hurts, not the bullet that is seen.
  for (const RaycastHit& hit : Physics::raycastAll(muzzle, {-s, 0}, kShotReach)) {
    GameObject& struck = hit.collider->gameObject();
    // The ray returns every collider along it, so something standing in front of the player is
    // skipped and does not stop the shot.
    if (!struck.compareTag("Player")) continue;
    if (auto* health = struck.getComponent<HealthManager>())
      health->MinusHealth({.damage = kShotDamage, .direction = s, .knockBack = 0, .effectOffset = {0.2f, 0},
                           .source = &self});
  }
}

}  // namespace wf

using wf::Enmity10;

WF_COMPONENT(Enmity10) {
  WF_FIELDS(mask_ground, dragon, bullet, RockWalk, shooting, Speed, IsWait, IsWaitShoot, IsWaitPervent);
  WF_METHODS(Shoot);
}
