#include "src/enemies/PatrolMarker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace wf {

namespace {
constexpr float kStep = 0.1f;
constexpr float kClearance = 0.6f;  // from the marker to a wall or an edge
}  // namespace

float PatrolMarker::lastOpenX(Vec2 from, float toX, float height) const {
  const LayerMask solid = Layers::mask({"Ground", "Ground-FX"});
  const float dir = toX < from.x ? -1.f : 1.f;
  // A wall is whatever stands in the way of the enemy's own body: a small
  // one walks on under a plank that would stop a tall one.
  const float wallBottom = 0.3f, wallTop = std::max(height, wallBottom + 0.1f);
  float open = from.x;
  for (float x = from.x + dir * kStep; dir * (toX - x) >= -1e-4f; x += dir * kStep) {
    const float ahead = x + dir * kClearance;
    bool floor = bool(Physics::raycast({ahead, from.y + 0.3f}, {0, -1}, 0.6f, solid, QueryTriggers::Ignore));
    bool wall = Physics::overlapBox({ahead, from.y + (wallBottom + wallTop) / 2}, {0.1f, wallTop - wallBottom}, 0,
                                    solid, QueryTriggers::Ignore);
    if (!floor || wall) return open;
    open = x;
  }
  return toX;
}

void PatrolMarker::start() {
  GameObject& self = gameObject();
  GameObject* enemy = self.parent();
  self.setParent(nullptr);
  if (!enemy || !KeepOnGround) return;
  float height = 1.7f;
  for (BoxCollider* box : enemy->getComponents<BoxCollider>())
    if (!box->isTrigger()) {
      height = box->offset().y + box->size().y / 2;
      break;
    }
  Vec2 at = self.position();
  self.setPosition({lastOpenX(enemy->position(), at.x, height), at.y});
}

}  // namespace wf

using wf::PatrolMarker;

WF_COMPONENT(PatrolMarker) { WF_FIELDS(KeepOnGround); }
