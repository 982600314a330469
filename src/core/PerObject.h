#pragma once
// A game object may carry several colliders (the player has its body and its
// trigger area): a strike that hurts once per object takes its nearest hit.
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace wf {

// The nearest hit of each object, nearest first.
std::vector<RaycastHit> nearestHitPerObject(std::vector<RaycastHit> hits);

}  // namespace wf
