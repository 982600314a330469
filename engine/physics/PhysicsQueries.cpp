/*
 * Answers overlap, ray and box-cast queries against the Box2D world. Each search first calls flush
 * so that waiting collider changes are built, lets the broad phase pick candidates by bounding box
 * or ray, drops those acceptFixture refuses, and then tests the exact shapes. Results are sorted
 * because Box2D reports them in no useful order; the single forms run the full search and take its
 * first entry. Since flush can deliver queued exits, a query may run event handlers before it
 * searches.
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

// Upper limit for the reach of rays and box casts, in world units. An infinite reach times a zero
// direction component would give an end point that is not a number.
constexpr float kLongestRay = 10000.f;

template <class F>
struct RayFn : b2RayCastCallback {
  explicit RayFn(F& f) : fn(f) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return fn(fixture, point, normal, fraction);
  }
  // Held by reference, so the callable must outlive the cast.
  F& fn;
};

b2Transform identityXf() {
  // The default constructor of b2Transform leaves its values unset, hence the explicit identity.
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

}  // namespace

// ---------------------------------------------------------------- queries

bool PhysicsSystem::acceptFixture(const b2Fixture* f, LayerMask mask, QueryTriggers triggers) const {
  // The layer is read from the object itself and not from the collider's stored layer_, so a
  // change of layer counts at once, before the next step.
  Collider* c = colliderOf(f);
  if (!c || !c->isActiveAndEnabled() || !mask.contains(c->gameObject().layer())) return false;
  if (f->IsSensor()) {
    // Include and Ignore override the setting; Default follows it.
    bool hit = triggers == QueryTriggers::Include || (triggers == QueryTriggers::Default && settings_.queriesHitTriggers);
    if (!hit) return false;
  }
  return true;
}


std::vector<Collider*> PhysicsSystem::overlapCircleAll(Vec2 point, float radius, LayerMask mask,
                                                       QueryTriggers triggers) {
  flush();
  std::vector<Collider*> out;
  b2CircleShape circle;
  circle.m_p = toB2(point);
  // The sign of the radius is dropped: point (2, 1) with radius -0.5 searches the box from (1.5,
  // 0.5) to (2.5, 1.5).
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
  // SetAsBox takes half extents, so size (4, -2) becomes 2 by 1; the floor keeps a flat or zero
  // size from making a degenerate polygon.
  box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinExtent), std::max(std::fabs(size.y) * 0.5f, kMinExtent));
  // Box2D gives polygons a thin skin; without it the probe reaches no further than its size.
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
  // With no direction there is no hit at all, not even for a start inside a collider; boxCastAll
  // differs and still reports what the box overlaps.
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
    // The hits found so far are the colliders around the start; the callback skips them so that
    // none is listed twice.
    size_t inside = out.size();
    auto fn = [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
      // To Box2D, -1 means ignore this fixture, and 1 means go on with the ray at full length.
      // Returning the fraction would shorten the ray and lose the hits behind.
      if (!acceptFixture(f, mask, triggers)) return -1;
      Collider* c = colliderOf(f);
      for (size_t k = 0; k < inside; ++k)
        if (out[k].collider == c) return 1;
      // The fraction is a share of the whole ray: 0.25 of a reach of 40 is a distance of 10.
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
  // A negative distance or a zero direction gives reach 0, which leaves just the overlap test at
  // the start; infinity becomes kLongestRay.
  float reach = dir == Vec2{} ? 0.f : std::isfinite(distance) ? std::clamp(distance, 0.f, kLongestRay) : kLongestRay;
  b2PolygonShape box;
  box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinExtent), std::max(std::fabs(size.y) * 0.5f, kMinExtent));
  box.m_radius = 0;
  b2Transform start(toB2(center), b2Rot(angle * kDegToRad));
  // The rotation of the start is kept, so the box slides without turning.
  b2Transform finish(toB2(center + dir * reach), start.q);
  b2AABB from, to, swept;
  box.ComputeAABB(&from, start, 0);
  box.ComputeAABB(&to, finish, 0);
  // The search area covers both ends and all between: a box 1 wide moved 10 to the right from x =
  // 0 searches x from -0.5 to 10.5.
  swept.Combine(from, to);
  b2Vec2 travel = toB2(dir * reach);
  queryAABB(*world_, swept, [&](b2Fixture* f) {
    if (!acceptFixture(f, mask, triggers)) return true;
    Collider* c = colliderOf(f);
    const b2Transform& xf = f->GetBody()->GetTransform();
    // A shape cast expects shapes that start apart, so a starting overlap is settled first. Its
    // hit point is the box's centre, not a point of contact.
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
    // The collider stands still and the box does the moving, so lambda is the share of this travel
    // made before contact.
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
