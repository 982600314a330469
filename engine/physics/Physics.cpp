/*
 * Forwards scene queries and gravity to the PhysicsSystem of the current world, so callers need no
 * handle to it. The system is looked up afresh on each call and not kept, so a change of world
 * leaves no stale pointer here. With no system, queries answer as if nothing was found and gravity
 * reads as a default Vec2.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace wf {

Collider* Physics::overlapCircle(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->overlapCircle(point, radius, mask, triggers) : nullptr;
}

std::vector<Collider*> Physics::overlapCircleAll(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->overlapCircleAll(point, radius, mask, triggers) : std::vector<Collider*>{};
}

Collider* Physics::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->overlapBox(center, size, angle, mask, triggers) : nullptr;
}

std::vector<Collider*> Physics::overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                              QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->overlapBoxAll(center, size, angle, mask, triggers) : std::vector<Collider*>{};
}

// A default RaycastHit has a null collider and tests false, so a miss and the absence of a system
// look the same to the caller.
RaycastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->raycast(origin, direction, distance, mask, triggers) : RaycastHit{};
}

std::vector<RaycastHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                            QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->raycastAll(origin, direction, distance, mask, triggers) : std::vector<RaycastHit>{};
}

RaycastHit Physics::boxCast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                            QueryTriggers triggers) {
  // Runs the full sweep and takes its first entry, the nearest because the system sorts by
  // distance; it costs as much as boxCastAll.
  auto all = boxCastAll(center, size, angle, direction, distance, mask, triggers);
  return all.empty() ? RaycastHit{} : all.front();
}

std::vector<RaycastHit> Physics::boxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                                            LayerMask mask, QueryTriggers triggers) {
  auto* s = PhysicsSystem::current();
  return s ? s->boxCastAll(center, size, angle, direction, distance, mask, triggers) : std::vector<RaycastHit>{};
}

Vec2 Physics::gravity() {
  auto* s = PhysicsSystem::current();
  return s ? s->gravity() : Vec2{};
}

void Physics::setGravity(Vec2 gravity) {
  // Without a system the value is dropped, not kept for a later one. With one, the bodies are
  // woken too, since a sleeping body would not feel the new pull.
  if (auto* s = PhysicsSystem::current()) s->setGravity(gravity);
}

}  // namespace wf
