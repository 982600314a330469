#include "src/bosses/Dragon.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "src/core/Library.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kBoarding = 0.3f;    // from the touch to the take-off
constexpr float kLeaving = 0.5f;     // from the landing to its removal
constexpr float kLandingReach = 1;  // its landing ground is this near
}  // namespace

void Dragon::start() {
  body = getComponent<BoxCollider>();
  rig = getComponent<Body>();
  audio_ = getComponent<AudioSource>();
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  ctl = target.controller;
  hm = target.health;
}

bool Dragon::solid() const { return body && !body->isTrigger(); }

bool Dragon::IsEndPos() const {
  // Its own back lies in the circle too, and is no landing.
  for (Collider* c : Physics::overlapCircleAll(gameObject().position(), kLandingReach, mask_ground))
    if (c->attachedBody() != rig.get()) return true;
  return false;
}

void Dragon::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !solid() || IsFly) return;
  startRoutine(Ride());
}

Routine Dragon::Ride() {
  if (ctl) ctl->LockX = true;
  IsFly = true;
  if (player) {
    // Locked, she stops where she stands rather than slide on at her run.
    if (auto* pb = player->getComponent<Body>()) setVelocityX(pb, 0);
    Distace = player->position().x - gameObject().position().x;
    PosY = player->position().y;
  }
  co_await wait(kBoarding);
  Speed = DefSpeed;
  if (auto* ani = getComponent<Animator>()) ani->play("Fly");
  if (audio_ && wings) {
    audio_->loop = true;
    audio_->play(wings);
  }
}

void Dragon::update() {
  GameObject& self = gameObject();
  if (solid() && IsSpeech) {
    if (!self.children().empty()) self.children().front()->setActive(false);
    IsSpeech = false;
  }
  if (Speed != 0 && player) {
    player->setPosition({self.position().x + Distace, player->position().y});
    // Carried along between steps too, so that she does not lag and jump back.
    if (auto* pb = player->getComponent<Body>()) setVelocityX(pb, Speed);
  }
  if (!IsDestroy && IsEndPos()) {
    Speed = 0;
    if (body) body->setTrigger(true);
    if (ctl) ctl->LockX = false;
    startRoutine(Land());
  }
  if (Speed != 0 && hm) {
    if (hm->dead) {
      IsDead = true;
    } else if (IsDead && player) {
      player->setPosition({player->position().x, PosY});
      IsDead = false;
    }
  }
  setVelocityX(rig.get(), Speed);
}

Routine Dragon::Land() {
  IsDestroy = true;
  Library::run().SavePosition = gameObject().position();
  if (audio_) audio_->stop();
  co_await wait(kLeaving);
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::Dragon;

WF_COMPONENT(Dragon) {
  WF_FIELDS(IsFly, IsSpeech, IsDestroy, IsDead);
  // A mount that never moves would hold its rider locked for good.
  t.field("DefSpeed", &Dragon::DefSpeed, [](float v) {
    return v == 0 || v < -100 || v > 100 ? std::string("must be from -100 to 100 and not 0") : std::string();
  });
  WF_FIELDS(Speed, Distace, PosY, mask_ground, wings);
}
