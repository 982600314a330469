#include "src/core/PerObject.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace wf {

std::vector<RaycastHit> nearestHitPerObject(std::vector<RaycastHit> hits) {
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

}  // namespace wf
