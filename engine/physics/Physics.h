#pragma once
// Scene queries against the running world's physics: circle and box probes,
// ray casts and box casts, each with a layer mask.
//
// Queries see the shapes as of the last physics step (plus colliders added
// since); an object moved by code is found at its new place after the next step.
// A ray or box cast that starts inside a collider hits it at distance 0, with
// the normal against the direction of travel.
// Trigger colliders are found unless the query says otherwise; the default is
// the setting "queriesHitTriggers" of assets/physics.json (true, so zones and
// markers made as triggers answer probes; ground probes pass QueryTriggers::Ignore
// when a trigger on a ground layer must not count). A collider's layer is its
// object's layer.
#include <limits>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"

namespace wf {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

enum class QueryTriggers { Default, Include, Ignore };

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Probes list what they find in the order the colliders first joined the
  // simulation; the single form returns the first of that list, or null.
  static Collider* overlapCircle(Vec2 point, float radius, LayerMask mask = LayerMask::everything(),
                                 QueryTriggers triggers = QueryTriggers::Default);
  static std::vector<Collider*> overlapCircleAll(Vec2 point, float radius, LayerMask mask = LayerMask::everything(),
                                                 QueryTriggers triggers = QueryTriggers::Default);
  // A box of `size` turned by `angle` degrees.
  static Collider* overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = LayerMask::everything(),
                              QueryTriggers triggers = QueryTriggers::Default);
  static std::vector<Collider*> overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                              LayerMask mask = LayerMask::everything(),
                                              QueryTriggers triggers = QueryTriggers::Default);

  // The nearest hit along the ray; the direction need not be of unit length.
  static RaycastHit raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                            LayerMask mask = LayerMask::everything(), QueryTriggers triggers = QueryTriggers::Default);
  // Every collider the ray crosses, nearest first.
  static std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                            LayerMask mask = LayerMask::everything(),
                                            QueryTriggers triggers = QueryTriggers::Default);

  // A box swept from `center` along `direction` over `distance`; nearest first.
  static RaycastHit boxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                            LayerMask mask = LayerMask::everything(), QueryTriggers triggers = QueryTriggers::Default);
  static std::vector<RaycastHit> boxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                                            LayerMask mask = LayerMask::everything(),
                                            QueryTriggers triggers = QueryTriggers::Default);

  static Vec2 gravity();
  static void setGravity(Vec2 gravity);
};

}  // namespace wf
