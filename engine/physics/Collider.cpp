/*
 * Holds collider settings and reports changes to the PhysicsSystem. Shape and material setters go
 * through changed(), the trigger flag has its own call, and without a system only the stored value
 * changes. bounds() is worked out from the object's transform and the stored shape, while
 * overlapPoint() asks the live fixture and is false when there is none.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace wf {

void Collider::onEnable() {
  if (auto* s = world().system<PhysicsSystem>()) s->colliderEnabled(*this);
}

void Collider::onDisable() {
  if (system_) system_->colliderDisabled(*this);
}

void Collider::changed() {
  if (system_) system_->colliderChanged(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (system_) system_->colliderTriggerChanged(*this);
}

void Collider::setOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  changed();
}

void Collider::setFriction(float friction) {
  friction_ = friction;
  changed();
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  changed();
}

// The system needs no notice: ContactGate and bears() read the flag when they decide.
void Collider::setOneWay(bool oneWay) { oneWay_ = oneWay; }

bool Collider::bears(float bottom, float riseSpeed) const {
  if (!oneWay_) return true;
  Body* body = attachedBody();
  // Speed is taken relative to the body, so a rider going up at 2 on a platform going up at 2
  // counts as resting.
  float rise = riseSpeed - (body ? body->velocity().y : 0.f);
  return oneWayHolds(bottom, bounds().max().y, rise);
}

bool Collider::overlapPoint(Vec2 world) const { return fixture_ && fixture_->TestPoint(toB2(world)); }

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.field("size", &BoxCollider::size_, limits::size());
  describeCommon(t);
}

void BoxCollider::setSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  changed();
}

Bounds BoxCollider::bounds() const {
  const GameObject& o = gameObject();
  Vec2 h = size_ * 0.5f;
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  // Rotation can make any corner the outermost, so all four are transformed: a 1 by 1 box turned
  // 45 degrees gets bounds about 1.41 wide.
  for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
    Vec2 p = o.transformPoint(offset_ + corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

void CircleCollider::describe(TypeBuilder<CircleCollider>& t) {
  t.field("radius", &CircleCollider::radius_, limits::above0(kWorldReach));
  describeCommon(t);
}

void CircleCollider::setRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  changed();
}

Bounds CircleCollider::bounds() const {
  const GameObject& o = gameObject();
  Vec2 s = o.lossyScale();
  // The larger scale factor sets the radius for both axes: 0.5 with scale (2, -3) gives 1.5.
  float r = std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.y));
  return {o.transformPoint(offset_), {2 * r, 2 * r}};
}

}  // namespace wf

using wf::BoxCollider;
using wf::CircleCollider;
WF_COMPONENT(BoxCollider) { BoxCollider::describe(t); }
WF_COMPONENT(CircleCollider) { CircleCollider::describe(t); }
