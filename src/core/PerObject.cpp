/*
 * Reduces events per collider to events per game object, for ray hits by filtering a list and for
 * triggers by counting colliders.
 */
#include "src/core/PerObject.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace wf {

std::vector<RaycastHit> nearestHitPerObject(std::vector<RaycastHit> hits) {
  // Once sorted, the first hit seen of an object is its nearest; equal distances keep their
  // incoming order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  std::vector<RaycastHit> out;
  for (const RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    const GameObject* owner = &hit.collider->gameObject();
    if (std::none_of(out.begin(), out.end(), [&](const RaycastHit& h) { return &h.collider->gameObject() == owner; }))
      out.push_back(hit);
  }
  return out;
}

bool Touches::enter(Collider& other) {
  // Drops entries whose object is gone, as its exit may never be reported.
  std::erase_if(counts_, [](const auto& c) { return !c.first; });
  GameObject* owner = &other.gameObject();
  for (auto& [object, count] : counts_)
    if (object.get() == owner) {
      ++count;
      return false;
    }
  counts_.emplace_back(owner, 1);
  return true;
}

bool Touches::exit(Collider& other) {
  GameObject* owner = &other.gameObject();
  auto it = std::find_if(counts_.begin(), counts_.end(), [&](const auto& c) { return c.first.get() == owner; });
  if (it == counts_.end()) return false;
  // With two colliders inside, the first exit lowers the count to 1 and returns false; the second
  // reaches 0 and returns true.
  if (--it->second > 0) return false;
  counts_.erase(it);
  return true;
}

}  // namespace wf
