#pragma once
// Conversions between the engine's types and Box2D's. Only the physics
// module's own sources include this (and so Box2D).
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace wf {

class Collider;
class Body;

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider* colliderOf(const b2Fixture* f) { return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }
inline Body* bodyOf(const b2Body* b) { return reinterpret_cast<Body*>(const_cast<b2Body*>(b)->GetUserData().pointer); }

inline b2BodyType b2TypeOf(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Sum of the transform stamps from `o` up to (not including) `stop`: it
// changes whenever code sets a transform on that stretch of the hierarchy.
inline std::uint64_t chainStamp(const GameObject* o, const GameObject* stop) {
  std::uint64_t sum = 0;
  for (; o && o != stop; o = o->parent()) sum += o->transformStamp();
  return sum;
}

constexpr float kMinExtent = 0.001f;  // shapes never shrink to nothing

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

inline b2AABB shapeAABB(const b2Fixture* f) {
  b2AABB box;
  f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
  return box;
}

// A one-way collider holds up what is not rising against it and whose lowest
// point is no deeper than kOneWayReach below its top (what a landing sinks in
// within a step, and the resting overlap).
constexpr float kOneWayReach = 0.05f;
constexpr float kOneWayRise = 0.1f;  // rising slower than this counts as resting
inline bool oneWayHolds(float bottom, float top, float rise) { return rise < kOneWayRise && bottom >= top - kOneWayReach; }

// Layers decide which shapes meet (Box2D's own 16-bit categories are too few),
// and one-way shapes let through what does not come down onto them.
class ContactGate : public b2ContactFilter, public b2ContactListener {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    return ca && cb && CollisionMatrix::collides(ca->gameObject().layer(), cb->gameObject().layer());
  }

  // Called for every touching solid contact before each solve (and each
  // time-of-impact pass): a contact found passing stays so until it ends.
  void PreSolve(b2Contact* k, const b2Manifold*) override {
    b2Fixture* a = k->GetFixtureA();
    b2Fixture* b = k->GetFixtureB();
    bool aOneWay = colliderOf(a)->oneWay(), bOneWay = colliderOf(b)->oneWay();
    if (!aOneWay && !bOneWay) return;
    if (std::find(passing_.begin(), passing_.end(), k) == passing_.end()) {
      if ((!aOneWay || holds(*a, *b)) && (!bOneWay || holds(*b, *a))) return;
      passing_.push_back(k);
    }
    k->SetEnabled(false);
  }

  void EndContact(b2Contact* k) override {
    auto it = std::find(passing_.begin(), passing_.end(), k);
    if (it == passing_.end()) return;
    *it = passing_.back();
    passing_.pop_back();
  }

 private:
  static bool holds(const b2Fixture& plank, const b2Fixture& other) {
    // Polygons carry a thin skin around their outline; the bounds go without it.
    auto skin = [](const b2Fixture& f) { return f.GetType() == b2Shape::e_polygon ? f.GetShape()->m_radius : 0.f; };
    const b2Body& mover = *other.GetBody();
    float rise = mover.GetLinearVelocity().y - plank.GetBody()->GetLinearVelocityFromWorldPoint(mover.GetWorldCenter()).y;
    return oneWayHolds(shapeAABB(&other).lowerBound.y + skin(other), shapeAABB(&plank).upperBound.y - skin(plank), rise);
  }

  std::vector<b2Contact*> passing_;  // few at a time: the bodies inside a plank right now
};

}  // namespace wf
