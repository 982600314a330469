/*
 * Turns colliders into Box2D fixtures and keeps them in step with their objects. Changes just mark
 * a collider as pending; flush later calls resolve, which finds the body it belongs to, or gives
 * it a static anchor body of its own, and builds or reshapes its fixture. Masses are recomputed
 * after the shapes, and exits raised on the way wait until both are done. detach undoes what
 * resolve built.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace wf {

namespace {

// A point of `obj` (in its own space) in the frame of the body that sits on
// `frame`: the frame object's world position and rotation, but not its scale.
struct FrameMap {
  const GameObject& obj;
  const GameObject& frame;
  bool ancestor = false;
  Vec2 frameScale;
  b2Transform frameXf;

  FrameMap(const GameObject& o, const GameObject& f, const b2Transform& xf) : obj(o), frame(f), frameXf(xf) {
    for (const GameObject* p = &o; p; p = p->parent())
      if (p == &f) { ancestor = true; break; }
    frameScale = f.lossyScale();
  }
  Vec2 operator()(Vec2 local) const {
    if (!ancestor) return fromB2(b2MulT(frameXf, toB2(obj.transformPoint(local))));
    Vec2 p = local;
    // Applies the steps from the object up to, but not including, the frame, whose rotation and
    // position the Box2D body carries. Point (1, 0) with local scale 2, no turn and position (3,
    // 0) gives (5, 0); a frame scale of (2, 1) makes it (10, 0).
    for (const GameObject* o = &obj; o != &frame; o = o->parent())
      p = rotateDegrees(Vec2::scale(p, o->localScale()), o->localRotation()) + o->localPosition();
    return Vec2::scale(p, frameScale);
  }
};

}  // namespace

// ---------------------------------------------------------------- colliders

void PhysicsSystem::colliderEnabled(Collider& c) {
  // Given once and kept through later disabling, so the order of query results and the keys of
  // pairs stay stable. Zero means not yet numbered.
  if (!c.id_) c.id_ = nextColliderId_++;
  c.system_ = this;
  c.index_ = colliders_.size();
  colliders_.push_back(&c);
  markPending(c);
}

void PhysicsSystem::colliderDisabled(Collider& c) {
  if (c.pending_) {
    c.pending_ = false;
    pending_.erase(std::remove(pending_.begin(), pending_.end(), &c), pending_.end());
  }
  detach(c, true);
  // The last entry fills the gap, so removal needs no shifting: taking A from {A, B, C} leaves {C,
  // B}. The moved collider must learn its new index.
  Collider* last = colliders_.back();
  colliders_[c.index_] = last;
  last->index_ = c.index_;
  colliders_.pop_back();
  c.system_ = nullptr;
}

void PhysicsSystem::colliderChanged(Collider& c) {
  if (c.isActiveAndEnabled()) markPending(c);
}

void PhysicsSystem::colliderTriggerChanged(Collider& c) {
  if (!c.isActiveAndEnabled()) return;
  // resolve sets the sensor flag only on a new fixture, so the old one must go. Its pairs end as
  // the kind they were and begin again as the new kind.
  detach(c, true);
  markPending(c);
}

void PhysicsSystem::markPending(Collider& c) {
  if (c.pending_) return;
  c.pending_ = true;
  pending_.push_back(&c);
}

void PhysicsSystem::flush() {
  if (pending_.empty() && massDirty_.empty()) return;
  ++depth_;  // ends found here go out once the shapes are consistent
  while (!pending_.empty()) {
    std::vector<Collider*> list;
    // Swapped out first, so colliders marked while this list is worked through land in pending_
    // and get another round.
    list.swap(pending_);
    for (Collider* c : list) {
      if (!c->pending_) continue;
      c->pending_ = false;
      if (c->system_ == this && c->isActiveAndEnabled()) resolve(*c);
    }
  }
  std::vector<Body*> bodies;
  // Taken after the shapes, because resolve marks bodies too; a body with three changed colliders
  // is still recomputed once.
  bodies.swap(massDirty_);
  for (Body* b : bodies)
    if (b->massDirty_) {
      b->massDirty_ = false;
      applyMass(*b);
    }
  --depth_;
  if (depth_ == 0) deliverQueuedExits();
}

void PhysicsSystem::destroyFixture(Collider& c) {
  if (!c.fixture_) return;
  c.fixture_->GetBody()->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  // The shape must leave the list of the body it was on, so owner_ has to name that body still
  // when this runs.
  if (Body* owner = c.owner_) {
    auto& list = owner->colliders_;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    bodyMassChanged(*owner);
  }
}

void PhysicsSystem::detach(Collider& c, bool endPairs) {
  // The fixture goes before its anchor: destroying the anchor would free the fixture with it and
  // leave fixture_ dangling.
  destroyFixture(c);
  if (c.anchor_) {
    world_->DestroyBody(c.anchor_);
    c.anchor_ = nullptr;
  }
  c.owner_ = nullptr;
  // With endPairs false the pairs live on, so a collider that just changes bodies gets no exit and
  // enter if it still touches at the next step.
  if (endPairs) endPairsOf(c);
}

void PhysicsSystem::buildShape(const Collider& c, b2Body& frame, b2Shape*& out) {
  // The result points at one of these, valid until the next call on this thread, so the caller
  // must copy it. owner_ must be up to date, as it picks the frame.
  static thread_local b2PolygonShape box;
  static thread_local b2CircleShape circle;
  const GameObject& obj = c.gameObject();
  const GameObject& frameObj = c.owner_ ? c.owner_->gameObject() : obj;
  FrameMap map(obj, frameObj, frame.GetTransform());
  Vec2 center = map(c.offset_);
  if (c.shape() == Collider::Shape::Box) {
    Vec2 half = static_cast<const BoxCollider&>(c).size() * 0.5f;
    // Mapping the half edges brings in scale and turn together. For size (2, 1) scaled by (3, 2)
    // they become (3, 0) and (0, 1), a box of 6 by 2.
    Vec2 ex = map(c.offset_ + Vec2{half.x, 0}) - center;
    Vec2 ey = map(c.offset_ + Vec2{0, half.y}) - center;
    if (ex.y == 0 && ey.x == 0) {
      // Upright, the usual case: exact extents, no trigonometry.
      box.SetAsBox(std::max(std::fabs(ex.x), kMinExtent), std::max(std::fabs(ey.y), kMinExtent), toB2(center), 0);
    } else {
      box.SetAsBox(std::max(ex.length(), kMinExtent), std::max(ey.length(), kMinExtent), toB2(center),
                   std::atan2(ex.y, ex.x));
    }
    out = &box;
  } else {
    Vec2 s = obj.lossyScale();
    // A circle cannot be stretched, so the larger scale wins: radius 0.5 under scale (-2, 1)
    // becomes 1.
    float r = std::fabs(static_cast<const CircleCollider&>(c).radius()) * std::max(std::fabs(s.x), std::fabs(s.y));
    circle.m_p = toB2(center);
    circle.m_radius = std::max(r, kMinExtent);
    out = &circle;
  }
}

void PhysicsSystem::resolve(Collider& c) {
  GameObject& obj = c.gameObject();
  Body* owner = nullptr;
  // The nearest Body wins, on the object itself or on an ancestor. One that is off still claims
  // the collider, which then leaves the simulation and does not turn static.
  for (GameObject* o = &obj; o && !owner; o = o->parent()) owner = o->getComponent<Body>();

  b2Body* target = nullptr;
  if (owner) {
    if (!owner->body_ || owner->system_ != this) {
      detach(c, true);  // its body is off: the collider is out of the simulation
      return;
    }
    target = owner->body_;
    if (c.anchor_) detach(c, false);  // was static until now
  } else {
    Vec2 p = obj.position();
    float angle = obj.rotation() * kDegToRad;
    if (c.fixture_ && c.fixture_->GetBody() != c.anchor_) destroyFixture(c);  // its body went away
    c.owner_ = nullptr;
    if (!c.anchor_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = toB2(p);
      def.angle = angle;
      c.anchor_ = world_->CreateBody(&def);
    } else if (c.anchor_->GetPosition() != toB2(p) || c.anchor_->GetAngle() != angle) {
      c.anchor_->SetTransform(toB2(p), angle);
    }
    target = c.anchor_;
  }
  // Must come before owner_ is overwritten, since destroyFixture uses it to take the shape off the
  // old body.
  if (c.fixture_ && c.fixture_->GetBody() != target) destroyFixture(c);
  c.owner_ = owner;
  c.ownerObject_ = owner ? &owner->gameObject() : nullptr;

  b2Shape* shape = nullptr;
  buildShape(c, *target, shape);
  if (c.fixture_) {
    // Same body: reshape in place so contacts and overlaps carry on.
    b2Shape* mine = c.fixture_->GetShape();
    if (shape->GetType() == b2Shape::e_polygon)
      *static_cast<b2PolygonShape*>(mine) = *static_cast<b2PolygonShape*>(shape);
    else
      *static_cast<b2CircleShape*>(mine) = *static_cast<b2CircleShape*>(shape);
    c.fixture_->SetFriction(c.friction_);
    c.fixture_->SetRestitution(c.bounciness_);
    target->SetTransform(target->GetPosition(), target->GetAngle());  // refreshes the broad-phase boxes
  } else {
    b2FixtureDef def;
    def.shape = shape;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    // A density of 1 makes mass equal to area; applyMass rescales the total when the body sets its
    // own mass.
    def.density = c.isTrigger_ ? 0.f : 1.f;  // triggers add no mass
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = target->CreateFixture(&def);
    if (owner) owner->colliders_.push_back(&c);
  }
  if (owner) bodyMassChanged(*owner);
  // syncFromObjects compares against these two, so the collider is not built again until its layer
  // or its place under the body changes.
  c.layer_ = obj.layer();
  c.stamp_ = chainStamp(&obj, owner ? &owner->gameObject() : nullptr);
  if (target->GetType() == b2_staticBody) wakeAround(*target);
  else target->SetAwake(true);
}

void PhysicsSystem::wakeAround(b2Body& body) {
  // Resting bodies skip their contact updates; a static shape that appears or
  // moves must wake what it touches so overlaps are seen.
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
    queryAABB(*world_, shapeAABB(f), [](b2Fixture* g) {
      if (g->GetBody()->GetType() != b2_staticBody) g->GetBody()->SetAwake(true);
      return true;
    });
}

}  // namespace wf
