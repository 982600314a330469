#pragma once
// A game object may carry several colliders (the player has its body and its
// trigger area): hits and touches count once per object, not per collider.
#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace wf {

class Collider;

// The nearest hit of each object, nearest first.
std::vector<RaycastHit> nearestHitPerObject(std::vector<RaycastHit> hits);

// The colliders of each other object that touch a trigger now.
class Touches {
 public:
  // True when this collider is the object's first to touch.
  bool enter(Collider& other);
  // True when the object's last collider leaves.
  bool exit(Collider& other);

 private:
  std::vector<std::pair<Ref<GameObject>, int>> counts_;
};

}  // namespace wf
