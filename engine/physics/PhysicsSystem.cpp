#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/B2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/scene/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"

namespace wf {

namespace {

constexpr float kMinExtent = 0.001f;  // shapes never shrink to nothing
constexpr float kLongestRay = 10000.f;
enum Event { kEnter, kStay, kExit };

template <class F>
struct QueryFn : b2QueryCallback {
  explicit QueryFn(F& f) : fn(f) {}
  bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
  F& fn;
};

template <class F>
void queryAABB(b2World& world, const b2AABB& box, F&& fn) {
  QueryFn<F> cb(fn);
  world.QueryAABB(&cb, box);
}

template <class F>
struct RayFn : b2RayCastCallback {
  explicit RayFn(F& f) : fn(f) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return fn(fixture, point, normal, fraction);
  }
  F& fn;
};

b2AABB shapeAABB(const b2Fixture* f) {
  b2AABB box;
  f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
  return box;
}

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
    for (const GameObject* o = &obj; o != &frame; o = o->parent())
      p = rotateDegrees(Vec2::scale(p, o->localScale()), o->localRotation()) + o->localPosition();
    return Vec2::scale(p, frameScale);
  }
};

}  // namespace

// Layers decide which shapes meet (Box2D's own 16-bit categories are too few).
class ContactGate : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    return ca && cb && CollisionMatrix::collides(ca->gameObject().layer(), cb->gameObject().layer());
  }
};

// ---------------------------------------------------------------- settings

PhysicsSettings PhysicsSettings::fromJson(const nlohmann::json& j, const std::string& file) {
  auto fail = [&](const std::string& key, const std::string& what) {
    throw LoadError(file + ": \"" + key + "\": " + what);
  };
  if (!j.is_object()) throw LoadError(file + ": expected an object of physics settings");
  PhysicsSettings s;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const auto& v = it.value();
    if (key == "gravity") {
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) fail(key, "expected [x, y]");
      s.gravity = {v[0].get<float>(), v[1].get<float>()};
    } else if (key == "velocityIterations" || key == "positionIterations") {
      if (!v.is_number_integer() || v.get<int>() < 1) fail(key, "expected a whole number of at least 1");
      (key == "velocityIterations" ? s.velocityIterations : s.positionIterations) = v.get<int>();
    } else if (key == "queriesHitTriggers" || key == "allowSleep") {
      if (!v.is_boolean()) fail(key, "expected true or false");
      (key == "allowSleep" ? s.allowSleep : s.queriesHitTriggers) = v.get<bool>();
    } else {
      fail(key, "unknown setting");
    }
  }
  return s;
}

PhysicsSettings PhysicsSettings::load() {
  auto file = Assets::path("physics.json");
  if (!std::filesystem::exists(file)) return {};
  return fromJson(readJsonFile(file), file.string());
}

// ---------------------------------------------------------------- the system

PhysicsSystem::PhysicsSystem() : PhysicsSystem(PhysicsSettings::load()) {}

PhysicsSystem::PhysicsSystem(const PhysicsSettings& settings)
    : settings_(settings),
      world_(std::make_unique<b2World>(toB2(settings.gravity))),
      gate_(std::make_unique<ContactGate>()) {
  world_->SetAllowSleeping(settings_.allowSleep);
  world_->SetContactFilter(gate_.get());
  b2BodyDef pin;
  pin_ = world_->CreateBody(&pin);
  matrixVersion_ = CollisionMatrix::version();  // reads the shipped matrix: a bad one fails here
}

PhysicsSystem::~PhysicsSystem() {
  // Components that outlive the system must not call back into it.
  for (Body* b : bodies_) {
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
  b.applyConstraintsToVelocity();
  updateLock(b);
  bodyMassChanged(b);
  // Colliders below that were static (or waiting for a body) become its shapes.
  for (Collider* c : o.getComponentsInChildren<Collider>())
    if (c->system_ == this) markPending(*c);
}

void PhysicsSystem::bodyDisabled(Body& b) {
  if (!b.body_) return;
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

// ---------------------------------------------------------------- colliders

void PhysicsSystem::colliderEnabled(Collider& c) {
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
    list.swap(pending_);
    for (Collider* c : list) {
      if (!c->pending_) continue;
      c->pending_ = false;
      if (c->system_ == this && c->isActiveAndEnabled()) resolve(*c);
    }
  }
  std::vector<Body*> bodies;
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
  if (Body* owner = c.owner_) {
    auto& list = owner->colliders_;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    bodyMassChanged(*owner);
  }
}

void PhysicsSystem::detach(Collider& c, bool endPairs) {
  destroyFixture(c);
  if (c.anchor_) {
    world_->DestroyBody(c.anchor_);
    c.anchor_ = nullptr;
  }
  c.owner_ = nullptr;
  if (endPairs) endPairsOf(c);
}

void PhysicsSystem::buildShape(const Collider& c, b2Body& frame, b2Shape*& out) {
  static thread_local b2PolygonShape box;
  static thread_local b2CircleShape circle;
  const GameObject& obj = c.gameObject();
  const GameObject& frameObj = c.owner_ ? c.owner_->gameObject() : obj;
  FrameMap map(obj, frameObj, frame.GetTransform());
  Vec2 center = map(c.offset_);
  if (c.shape() == Collider::Shape::Box) {
    Vec2 half = static_cast<const BoxCollider&>(c).size() * 0.5f;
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
    float r = std::fabs(static_cast<const CircleCollider&>(c).radius()) * std::max(std::fabs(s.x), std::fabs(s.y));
    circle.m_p = toB2(center);
    circle.m_radius = std::max(r, kMinExtent);
    out = &circle;
  }
}

void PhysicsSystem::resolve(Collider& c) {
  GameObject& obj = c.gameObject();
  Body* owner = nullptr;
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
    def.density = c.isTrigger_ ? 0.f : 1.f;  // triggers add no mass
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = target->CreateFixture(&def);
    if (owner) owner->colliders_.push_back(&c);
  }
  if (owner) bodyMassChanged(*owner);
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

// ---------------------------------------------------------------- the step

void PhysicsSystem::physicsStep(World&, float dt) {
  syncFromObjects();
  world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
  syncToObjects();
  collectTouches();
  dispatchEvents();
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

void PhysicsSystem::collectTouches() {
  touches_.clear();
  auto add = [&](Collider* a, Collider* b, bool trigger) {
    if (a->id_ > b->id_) std::swap(a, b);
    touches_.push_back({(std::uint64_t(a->id_) << 32) | b->id_, a, b, trigger});
  };
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    if (!k->IsTouching()) continue;
    b2Fixture* fa = k->GetFixtureA();
    b2Fixture* fb = k->GetFixtureB();
    add(colliderOf(fa), colliderOf(fb), fa->IsSensor() || fb->IsSensor());
  }
  // Box2D leaves out pairs without a dynamic body; triggers on kinematic
  // bodies still report static and kinematic shapes they overlap.
  for (Body* b : bodies_) {
    b2Body* body = b->body_;
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (Collider* c : b->colliders_) {
      b2Fixture* f = c->fixture_;
      queryAABB(*world_, shapeAABB(f), [&](b2Fixture* g) {
        b2Body* other = g->GetBody();
        if (other == body || other->GetType() == b2_dynamicBody) return true;
        if (!f->IsSensor() && !g->IsSensor()) return true;
        if (!gate_->ShouldCollide(f, g)) return true;
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), other->GetTransform()))
          add(c, colliderOf(g), true);
        return true;
      });
    }
  }
  std::sort(touches_.begin(), touches_.end());
  touches_.erase(std::unique(touches_.begin(), touches_.end(),
                             [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                 touches_.end());

  // Merge with the pairs known so far: ends, begins and carry-overs.
  merged_.clear();
  ended_.clear();
  size_t i = 0, j = 0;
  auto end = [&](const Pair& p) {
    --p.a->pairs_;
    --p.b->pairs_;
    ended_.push_back(p);
  };
  auto begin = [&](const Touch& t) {
    Pair p;
    p.key = t.key;
    p.a = t.a;
    p.b = t.b;
    p.trigger = t.trigger;
    p.fresh = true;
    ++p.a->pairs_;
    ++p.b->pairs_;
    merged_.push_back(p);
  };
  while (i < pairs_.size() || j < touches_.size()) {
    if (i < pairs_.size() && !pairs_[i].alive) { ++i; continue; }
    if (j >= touches_.size() || (i < pairs_.size() && pairs_[i].key < touches_[j].key)) {
      end(pairs_[i++]);
    } else if (i >= pairs_.size() || touches_[j].key < pairs_[i].key) {
      begin(touches_[j++]);
    } else {
      if (pairs_[i].trigger == touches_[j].trigger) {
        merged_.push_back(pairs_[i]);
        merged_.back().fresh = false;
      } else {
        end(pairs_[i]);
        begin(touches_[j]);
      }
      ++i;
      ++j;
    }
  }
  pairs_.swap(merged_);
}

void PhysicsSystem::send(Collider& self, Collider& other, bool trigger, int what) {
  auto deliver = [&](GameObject& o) {
    const auto& comps = o.components();
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (!c->isActiveAndEnabled()) continue;
      if (trigger) {
        if (what == kEnter) c->onTriggerEnter(other);
        else if (what == kStay) c->onTriggerStay(other);
        else c->onTriggerExit(other);
      } else if (what == kEnter) {
        c->onCollisionEnter(other);
      } else if (what == kExit) {
        c->onCollisionExit(other);
      }
    }
  };
  GameObject& o = self.gameObject();
  deliver(o);
  // The body's object hears about its children's shapes too.
  if (self.ownerObject_ && self.ownerObject_ != &o) deliver(*self.ownerObject_);
}

void PhysicsSystem::dispatchEvents() {
  ++depth_;
  for (size_t i = 0; i < ended_.size(); ++i) {
    if (!ended_[i].alive) continue;
    ended_[i].alive = false;
    Pair p = ended_[i];
    if (!p.announced) continue;
    send(*p.a, *p.b, p.trigger, kExit);
    send(*p.b, *p.a, p.trigger, kExit);
  }
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (!pairs_[i].alive || pairs_[i].announced) continue;
    pairs_[i].announced = true;
    Pair p = pairs_[i];
    send(*p.a, *p.b, p.trigger, kEnter);
    send(*p.b, *p.a, p.trigger, kEnter);
  }
  for (size_t i = 0; i < pairs_.size(); ++i) {
    const Pair& p = pairs_[i];
    if (!p.alive || !p.announced || p.fresh || !p.trigger) continue;
    Pair copy = p;
    send(*copy.a, *copy.b, true, kStay);
    send(*copy.b, *copy.a, true, kStay);
  }
  ended_.clear();
  for (auto& p : pairs_) p.fresh = false;
  --depth_;
  if (depth_ == 0) deliverQueuedExits();
}

void PhysicsSystem::endPairsOf(Collider& c) {
  if (c.pairs_ > 0) {
    for (auto& p : pairs_) {
      if (!p.alive || (p.a != &c && p.b != &c)) continue;
      p.alive = false;
      --p.a->pairs_;
      --p.b->pairs_;
      if (p.announced) exitQueue_.push_back(p);
    }
  }
  for (auto& e : ended_) {  // this step's ends not delivered yet
    if (!e.alive || (e.a != &c && e.b != &c)) continue;
    e.alive = false;
    if (e.announced) exitQueue_.push_back(e);
  }
  if (depth_ == 0) deliverQueuedExits();
}

void PhysicsSystem::deliverQueuedExits() {
  if (depth_ == 0 && exitQueue_.empty()) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.alive; }), pairs_.end());
    return;
  }
  ++depth_;
  // Exits may end more overlaps (a handler deactivating something); they queue behind.
  for (size_t i = 0; i < exitQueue_.size(); ++i) {
    Pair p = exitQueue_[i];
    send(*p.a, *p.b, p.trigger, kExit);
    send(*p.b, *p.a, p.trigger, kExit);
  }
  exitQueue_.clear();
  --depth_;
  if (depth_ == 0)
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.alive; }), pairs_.end());
}

// ---------------------------------------------------------------- queries

bool PhysicsSystem::acceptFixture(const b2Fixture* f, LayerMask mask, QueryTriggers triggers) const {
  Collider* c = colliderOf(f);
  if (!c || !c->isActiveAndEnabled() || !mask.contains(c->gameObject().layer())) return false;
  if (f->IsSensor()) {
    bool hit = triggers == QueryTriggers::Include || (triggers == QueryTriggers::Default && settings_.queriesHitTriggers);
    if (!hit) return false;
  }
  return true;
}

namespace {
b2Transform identityXf() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}
}  // namespace

std::vector<Collider*> PhysicsSystem::overlapCircleAll(Vec2 point, float radius, LayerMask mask,
                                                       QueryTriggers triggers) {
  flush();
  std::vector<Collider*> out;
  b2CircleShape circle;
  circle.m_p = toB2(point);
  circle.m_radius = std::fabs(radius);
  b2AABB box;
  circle.ComputeAABB(&box, identityXf(), 0);
  b2Transform id = identityXf();
  queryAABB(*world_, box, [&](b2Fixture* f) {
    if (acceptFixture(f, mask, triggers) &&
        b2TestOverlap(&circle, 0, f->GetShape(), 0, id, f->GetBody()->GetTransform()))
      out.push_back(colliderOf(f));
    return true;
  });
  // Stable across runs: the order in which colliders were first simulated.
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
  return out;
}

Collider* PhysicsSystem::overlapCircle(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers) {
  auto all = overlapCircleAll(point, radius, mask, triggers);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> PhysicsSystem::overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                                    QueryTriggers triggers) {
  flush();
  std::vector<Collider*> out;
  b2PolygonShape box;
  box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinExtent), std::max(std::fabs(size.y) * 0.5f, kMinExtent));
  box.m_radius = 0;
  b2Transform xf(toB2(center), b2Rot(angle * kDegToRad));
  b2AABB aabb;
  box.ComputeAABB(&aabb, xf, 0);
  queryAABB(*world_, aabb, [&](b2Fixture* f) {
    if (acceptFixture(f, mask, triggers) && b2TestOverlap(&box, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
      out.push_back(colliderOf(f));
    return true;
  });
  // Stable across runs: the order in which colliders were first simulated.
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
  return out;
}

Collider* PhysicsSystem::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, QueryTriggers triggers) {
  auto all = overlapBoxAll(center, size, angle, mask, triggers);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit> PhysicsSystem::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                  QueryTriggers triggers) {
  flush();
  std::vector<RaycastHit> out;
  Vec2 dir = direction.normalized();
  if (dir == Vec2{}) return out;
  float reach = std::isfinite(distance) ? std::min(distance, kLongestRay) : kLongestRay;
  // A ray that starts inside a collider hits it where it starts.
  b2Vec2 o = toB2(origin);
  b2AABB at{o, o};
  queryAABB(*world_, at, [&](b2Fixture* f) {
    if (acceptFixture(f, mask, triggers) && f->TestPoint(o)) out.push_back({colliderOf(f), origin, -dir, 0});
    return true;
  });
  if (reach > 1e-6f) {  // Box2D refuses rays of no length
    size_t inside = out.size();
    auto fn = [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
      if (!acceptFixture(f, mask, triggers)) return -1;
      Collider* c = colliderOf(f);
      for (size_t k = 0; k < inside; ++k)
        if (out[k].collider == c) return 1;
      out.push_back({c, fromB2(point), fromB2(normal), fraction * reach});
      return 1;
    };
    RayFn<decltype(fn)> cb(fn);
    world_->RayCast(&cb, o, toB2(origin + dir * reach));
  }
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->id_ < b.collider->id_;
  });
  return out;
}

RaycastHit PhysicsSystem::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                  QueryTriggers triggers) {
  auto all = raycastAll(origin, direction, distance, mask, triggers);
  return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> PhysicsSystem::boxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction,
                                                  float distance, LayerMask mask, QueryTriggers triggers) {
  flush();
  std::vector<RaycastHit> out;
  Vec2 dir = direction.normalized();
  float reach = dir == Vec2{} ? 0.f : std::isfinite(distance) ? std::clamp(distance, 0.f, kLongestRay) : kLongestRay;
  b2PolygonShape box;
  box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinExtent), std::max(std::fabs(size.y) * 0.5f, kMinExtent));
  box.m_radius = 0;
  b2Transform start(toB2(center), b2Rot(angle * kDegToRad));
  b2Transform finish(toB2(center + dir * reach), start.q);
  b2AABB from, to, swept;
  box.ComputeAABB(&from, start, 0);
  box.ComputeAABB(&to, finish, 0);
  swept.Combine(from, to);
  b2Vec2 travel = toB2(dir * reach);
  queryAABB(*world_, swept, [&](b2Fixture* f) {
    if (!acceptFixture(f, mask, triggers)) return true;
    Collider* c = colliderOf(f);
    const b2Transform& xf = f->GetBody()->GetTransform();
    if (b2TestOverlap(f->GetShape(), 0, &box, 0, xf, start)) {
      out.push_back({c, center, -dir, 0});
      return true;
    }
    if (reach <= 1e-6f) return true;
    b2ShapeCastInput in;
    in.proxyA.Set(f->GetShape(), 0);
    in.proxyB.Set(&box, 0);
    in.transformA = xf;
    in.transformB = start;
    in.translationB = travel;
    b2ShapeCastOutput hit;
    if (b2ShapeCast(&hit, &in)) {
      Vec2 n = fromB2(hit.normal);
      if (n.x * dir.x + n.y * dir.y > 0) n = -n;  // the surface faces the box
      out.push_back({c, fromB2(hit.point), n, hit.lambda * reach});
    }
    return true;
  });
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->id_ < b.collider->id_;
  });
  return out;
}

}  // namespace wf
