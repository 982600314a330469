#pragma once
// Conversions between the engine's types and Box2D's. Only the physics
// module's own sources include this (and so Box2D).
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/Body.h"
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

}  // namespace wf
