#pragma once
// Conversions between the engine's types and Box2D's. Only the physics
// module's own sources include this (and so Box2D).
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>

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

// Layers decide which shapes meet (Box2D's own 16-bit categories are too few).
class ContactGate : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    return ca && cb && CollisionMatrix::collides(ca->gameObject().layer(), cb->gameObject().layer());
  }
};

}  // namespace wf
