#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace wf {

// ---------------------------------------------------------------- the system

PhysicsSystem::PhysicsSystem() : PhysicsSystem(PhysicsSettings::load()) {}

PhysicsSystem::PhysicsSystem(const PhysicsSettings& settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(toB2(settings.gravity))),
      gate_(std::make_unique<ContactGate>()) {
  world_->SetAllowSleeping(settings_.allowSleep);
  world_->SetContactFilter(gate_.get());
  world_->SetContactListener(gate_.get());
  b2BodyDef pin;
  pin_ = world_->CreateBody(&pin);
  matrixVersion_ = CollisionMatrix::version();  // reads the shipped matrix: a bad one fails here
}

PhysicsSystem::~PhysicsSystem() {
  // Components that outlive the system must not call back into it.
  for (Body* b : bodies_) {
    clearDrawShift(*b);
    b->system_ = nullptr;
    b->body_ = nullptr;
    b->colliders_.clear();
  }
  for (Collider* c : colliders_) {
    c->system_ = nullptr;
    c->fixture_ = nullptr;
    c->anchor_ = nullptr;
    c->owner_ = nullptr;
    c->pending_ = false;
  }
}

PhysicsSystem* PhysicsSystem::current() { return World::current().system<PhysicsSystem>(); }

Vec2 PhysicsSystem::gravity() const { return fromB2(world_->GetGravity()); }

void PhysicsSystem::setGravity(Vec2 g) {
  world_->SetGravity(toB2(g));
  for (Body* b : bodies_) b->body_->SetAwake(true);
}

void PhysicsSystem::sceneUnloaded(World&) {
  // Every collider has left by now; nothing may point at the old scene.
  pairs_.clear();
  ended_.clear();
  exitQueue_.clear();
}

// ---------------------------------------------------------------- bodies

void PhysicsSystem::bodyEnabled(Body& b) {
  GameObject& o = b.gameObject();
  Vec2 p = o.position();
  float r = o.rotation();
  b2BodyDef def;
  def.type = b2TypeOf(b.type_);
  def.position = toB2(p);
  def.angle = r * kDegToRad;
  def.linearVelocity = toB2(b.velocity_);
  def.angularVelocity = b.angularVelocity_ * kDegToRad;
  def.linearDamping = b.linearDamping_;
  def.angularDamping = b.angularDamping_;
  def.gravityScale = b.gravityScale_;
  def.fixedRotation = hasAll(b.constraints_, Constraints::FreezeRotation);
  def.bullet = b.continuous_;
  def.enabled = b.simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&def);
  b.system_ = this;
  b.index_ = bodies_.size();
  bodies_.push_back(&b);
  b.stamp_ = chainStamp(&o, nullptr);
  b.builtScale_ = o.lossyScale();
  b.held_ = p;
  b.writtenX_ = p.x;
  b.writtenY_ = p.y;
  b.writtenRotation_ = r;
  b.writtenAngle_ = def.angle;
  b.fromX_ = p.x;
  b.fromY_ = p.y;
  b.fromAngle_ = def.angle;
  b.applyConstraintsToVelocity();
  updateLock(b);
  bodyMassChanged(b);
  // Colliders below that were static (or waiting for a body) become its shapes.
  for (Collider* c : o.getComponentsInChildren<Collider>())
    if (c->system_ == this) markPending(*c);
}

void PhysicsSystem::bodyDisabled(Body& b) {
  if (!b.body_) return;
  clearDrawShift(b);
  b.velocity_ = fromB2(b.body_->GetLinearVelocity());
  b.angularVelocity_ = b.body_->GetAngularVelocity() * kRadToDeg;
  for (Collider* c : b.colliders_) {
    c->fixture_ = nullptr;  // destroyed with the body
    c->owner_ = nullptr;
    markPending(*c);        // a collider still live finds its new place (or none) before the next step
  }
  b.colliders_.clear();
  if (b.massDirty_) {
    b.massDirty_ = false;
    massDirty_.erase(std::remove(massDirty_.begin(), massDirty_.end(), &b), massDirty_.end());
  }
  b.lock_ = nullptr;  // goes with the body
  b.lockKind_ = 0;
  world_->DestroyBody(b.body_);
  b.body_ = nullptr;
  b.system_ = nullptr;
  Body* last = bodies_.back();
  bodies_[b.index_] = last;
  last->index_ = b.index_;
  bodies_.pop_back();
}

void PhysicsSystem::bodyMassChanged(Body& b) {
  if (b.massDirty_) return;
  b.massDirty_ = true;
  massDirty_.push_back(&b);
}

void PhysicsSystem::applyMass(Body& b) {
  b2Body* body = b.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  if (b.mass_ <= 0) return;  // from the shapes' areas
  b2MassData md;
  body->GetMassData(&md);
  float scale = md.mass > 0 ? b.mass_ / md.mass : 1;
  md.mass = b.mass_;
  md.I *= scale;
  body->SetMassData(&md);
}

void PhysicsSystem::updateLock(Body& b) {
  // Box2D has no frozen axis. A joint to a fixed point keeps pushes from
  // moving the body along it (others rest on it as on something solid); the
  // step's small drift is then undone exactly.
  enum { kNone, kLine, kPoint };
  bool fx = hasAll(b.constraints_, Constraints::FreezePositionX);
  bool fy = hasAll(b.constraints_, Constraints::FreezePositionY);
  int kind = b.body_ && b.body_->GetType() == b2_dynamicBody ? (fx && fy ? kPoint : fx || fy ? kLine : kNone) : kNone;
  Vec2 at = b.held_;
  if (kind == b.lockKind_ && (kind == kNone || at == b.lockAt_)) return;
  if (b.lock_) world_->DestroyJoint(b.lock_);
  b.lock_ = nullptr;
  b.lockKind_ = kind;
  b.lockAt_ = at;
  if (kind == kNone) return;
  b2Vec2 anchor = b.body_->GetPosition();
  if (fx) anchor.x = at.x;
  if (fy) anchor.y = at.y;
  if (kind == kPoint) {
    b2RevoluteJointDef def;
    def.Initialize(pin_, b.body_, anchor);
    b.lock_ = world_->CreateJoint(&def);
  } else {
    b2WheelJointDef def;
    def.Initialize(pin_, b.body_, anchor, fx ? b2Vec2(0, 1) : b2Vec2(1, 0));
    b.lock_ = world_->CreateJoint(&def);
  }
}

Vec2 PhysicsSystem::currentPosition(const Body& b) const {
  // Code may have moved the object since the last step; then it is the truth.
  const GameObject& o = b.gameObject();
  if (!b.body_ || chainStamp(&o, nullptr) != b.stamp_) return o.position();
  return fromB2(b.body_->GetPosition());
}

// ---------------------------------------------------------------- the step

void PhysicsSystem::physicsStep(World&, float dt) {
  syncFromObjects();
  for (Body* b : bodies_) {  // after code moves: a body put somewhere by code starts there
    b->fromX_ = b->writtenX_;
    b->fromY_ = b->writtenY_;
    b->fromAngle_ = b->writtenAngle_;
  }
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  syncToObjects();
  collectTouches();
  dispatchEvents();
}

void PhysicsSystem::clearDrawShift(Body& b) {
  if (!b.drawShifted_) return;
  b.drawShifted_ = false;
  b.gameObject().setDrawShift({}, 0);
}

void PhysicsSystem::draw(World& world) {
  // Closer than this to the stepped pose counts as not moved by code (a
  // child's pose goes through its parent's transform and back).
  constexpr float kSamePlace = 1e-3f, kSameTurn = 1e-2f;
  float f = world.physicsFraction();
  for (Body* b : bodies_) {
    Vec2 to{b->writtenX_, b->writtenY_}, from{b->fromX_, b->fromY_};
    GameObject& o = b->gameObject();
    if ((from == to && b->fromAngle_ == b->writtenAngle_) || Vec2::distance(o.position(), to) > kSamePlace ||
        std::fabs(o.rotation() - b->writtenRotation_) > kSameTurn) {
      clearDrawShift(*b);
      continue;
    }
    Vec2 shown = from + (to - from) * f;
    float angle = b->fromAngle_ + (b->writtenAngle_ - b->fromAngle_) * f;
    GameObject* parent = o.parent();
    Vec2 local = parent ? parent->inverseTransformPoint(shown) : shown;
    o.setDrawShift(local - o.localPosition(), angle * kRadToDeg - b->writtenRotation_);
    b->drawShifted_ = true;
  }
}

void PhysicsSystem::syncFromObjects() {
  if (std::uint64_t v = CollisionMatrix::version(); v != matrixVersion_) {
    matrixVersion_ = v;
    for (Collider* c : colliders_)
      if (c->fixture_) c->fixture_->Refilter();
  }
  // Bodies whose object (or a parent) was moved by code jump there.
  for (Body* b : bodies_) {
    GameObject& o = b->gameObject();
    std::uint64_t stamp = chainStamp(&o, nullptr);
    if (stamp == b->stamp_) continue;
    b->stamp_ = stamp;
    Vec2 p = o.position();
    float r = o.rotation();
    if (p.x != b->writtenX_ || p.y != b->writtenY_ || r != b->writtenRotation_) {
      float angle = r == b->writtenRotation_ ? b->writtenAngle_ : r * kDegToRad;
      b->body_->SetTransform(toB2(p), angle);
      if (b->body_->GetType() == b2_staticBody) wakeAround(*b->body_);
      else b->body_->SetAwake(true);
      b->writtenX_ = p.x;
      b->writtenY_ = p.y;
      b->writtenRotation_ = r;
      b->writtenAngle_ = angle;
      b->held_ = p;
      updateLock(*b);
    }
    Vec2 scale = o.lossyScale();
    if (scale != b->builtScale_) {  // turned round, or resized: the shapes mirror
      b->builtScale_ = scale;
      for (Collider* c : b->colliders_) markPending(*c);
    }
  }
  // Colliders whose place under their body, or whose layer, changed.
  for (Collider* c : colliders_) {
    if (!c->fixture_) continue;
    GameObject& o = c->gameObject();
    if (o.layer() != c->layer_) {
      c->layer_ = o.layer();
      c->fixture_->Refilter();
    }
    if (chainStamp(&o, c->owner_ ? &c->owner_->gameObject() : nullptr) != c->stamp_) markPending(*c);
  }
  flush();
  for (Body* b : bodies_) b->applyConstraintsToVelocity();
}

void PhysicsSystem::syncToObjects() {
  for (Body* b : bodies_) {
    b2Body* body = b->body_;
    if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
    bool fx = hasAll(b->constraints_, Constraints::FreezePositionX);
    bool fy = hasAll(b->constraints_, Constraints::FreezePositionY);
    b2Vec2 p = body->GetPosition();
    if (fx || fy) {
      // Box2D knows no frozen axis: put the coordinate back exactly.
      b2Vec2 kept = p;
      if (fx) kept.x = b->held_.x;
      if (fy) kept.y = b->held_.y;
      if (kept.x != p.x || kept.y != p.y) {
        body->SetTransform(kept, body->GetAngle());
        p = kept;
      }
      b->applyConstraintsToVelocity();
    }
    b->velocity_ = fromB2(body->GetLinearVelocity());
    if (!body->IsAwake() && p.x == b->writtenX_ && p.y == b->writtenY_) continue;
    GameObject& o = b->gameObject();
    bool moved = false;
    if (p.x != b->writtenX_ || p.y != b->writtenY_) {
      o.setPosition(fromB2(p));
      b->writtenX_ = p.x;
      b->writtenY_ = p.y;
      moved = true;
    }
    float angle = body->GetAngle();
    if (angle != b->writtenAngle_) {
      b->writtenAngle_ = angle;
      b->writtenRotation_ = angle * kRadToDeg;
      o.setRotation(b->writtenRotation_);
      moved = true;
    }
    if (moved) b->stamp_ = chainStamp(&o, nullptr);
  }
}

}  // namespace wf
