#include "src/bosses/Creatures.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kMarkerProbe = 0.1f;
constexpr float kKnockBack = 5;
}  // namespace

bool atTurningMarker(const GameObject* point) { return touches(point, kMarkerProbe, Layers::mask({"Ground-FX"})); }

bool playerInBox(const BoxCollider* box) {
  if (!box) return false;
  // The box as it stands in the world, wherever the collider sits on the figure.
  const Bounds b = box->bounds();
  return Physics::overlapBox(b.center, b.size, 0, Layers::mask({"Player"})) != nullptr;
}

void hurtOnContact(HealthManager* health, int damage, GameObject& creature) {
  if (health) health->MinusHealth({.damage = damage, .direction = facing(creature), .knockBack = kKnockBack, .source = &creature});
}

}  // namespace wf
