/*
 * Moves the rock by one physics step at a time, in one of two modes chosen by LeftRight. The
 * horizontal mode eases the position directly and makes the touching player a child of the rock,
 * so that she is carried along. The vertical mode drives the body's velocity and reverses Speed
 * when a marker comes into reach.
 */
#include "src/level/RockWalk.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
constexpr float kMarkerReach = 1;
constexpr float kTurnHold = 0.3f;
constexpr float kRightShare = 0.005f, kLeftShare = 0.002f;  // of the way left, each step
}  // namespace

void RockWalk::start() { body_ = getComponent<Body>(); }

void RockWalk::fixedUpdate() {
  GameObject& rock = gameObject();
  if (LeftRight) {
    const Vec2 p = rock.position();
    if (p.x < TurnLeft) turn = true;
    Vec2 to{TowardsLeft, PathY};
    float share = kLeftShare;
    // turn remembers the leg between steps: set below TurnLeft, it holds until x reaches
    // TurnRight. At x = 15 the rock may thus be going either way.
    if (p.x < TurnRight && turn) {
      to = {TowardsRight, PathY};
      share = kRightShare;
    } else {
      turn = false;
    }
    rock.setPosition(p + (to - p) * share);
    return;
  }
  // Delay stays set for kTurnHold seconds after a turn, or the marker still in reach would flip
  // Speed back on the next step.
  if (!Delay && Physics::overlapCircle(rock.position(), kMarkerReach, mask_endpos)) {
    Speed = -Speed;
    startRoutine(HoldTurn());
  }
  if (body_) body_->setVelocity(TopBottom ? Vec2{0, Speed} : Vec2{0, 0});
}

Routine RockWalk::HoldTurn() {
  Delay = true;
  co_await wait(kTurnHold);
  Delay = false;
}

void RockWalk::onTriggerEnter(Collider& other) {
  if (!LeftRight || !other.gameObject().compareTag("Player") || !playerTouches_.enter(other)) return;
  GameObject& rider = other.gameObject();
  if (rider.parent() == &gameObject()) return;
  riderHome_ = rider.parent();
  rider.setParent(&gameObject());
}

void RockWalk::onTriggerExit(Collider& other) {
  if (!LeftRight || !other.gameObject().compareTag("Player") || !playerTouches_.exit(other)) return;
  // Back where she came from (her fighter's root), not loose in the scene.
  if (other.gameObject().parent() == &gameObject()) other.gameObject().setParent(riderHome_.get());
}

}  // namespace wf

using wf::RockWalk;

WF_COMPONENT(RockWalk) {
  WF_FIELDS(Speed, mask_endpos, LeftRight, TopBottom, Delay, turn, TurnLeft, TurnRight, TowardsRight, TowardsLeft,
            PathY);
}
