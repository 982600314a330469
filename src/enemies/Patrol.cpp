#include "src/enemies/Patrol.h"

#include "engine/physics/Body.h"
#include "src/enemies/EnemyKit.h"

namespace wf {

namespace {
constexpr float kFeetRadius = 0.1f;
}  // namespace

void Patrol::attach(GameObject& walker, GameObject* feet, LayerMask markers) {
  walker_ = &walker;
  feet_ = feet;
  body_ = walker.getComponent<Body>();
  markers_ = markers;
}

void Patrol::readMarkers() {
  underfoot_ = feet_ ? markersAt(feet_->position(), kFeetRadius, markers_) : LayerMask{};
  leaving_.bits &= underfoot_.bits;
}

float Patrol::pace(float speed) const { return walker_ ? speed * facing(*walker_) : 0.f; }

void Patrol::turnAtMarker() {
  if (!walker_) return;
  turnAround(*walker_);
  // Whatever is under its feet at the next read is the marker it turned at.
  leaving_ = markers_;
}

void Patrol::walk(float vx) const { setVelocityX(body_, vx); }

}  // namespace wf
