#pragma once
// Region borders: a long level's content is split into regions that are live
// only while the player is near them. A border is a trigger strip across the
// level; the side on which the player leaves it decides whether its region is
// on. The manager (on "Optimization Manager") knows every border, so that a
// checkpoint can leave only its own region live after a revival.
#include <vector>

#include "engine/scene/Component.h"
#include "src/core/PerObject.h"

namespace wf {

class BigOptimization : public Component {
 public:
  Ref<GameObject> Obj;  // the region's content, switched as a whole
  bool Top = false, Bottom = false, Left = false, Right = false;  // the sides that decide
  // The content's state with the player above, below, left of, right of the border.
  bool E1 = false, E2 = false, E3 = false, E4 = false;
  bool IsPlayer = false;
  Ref<GameObject> player;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void SetObjActive(bool active);

 private:
  Touches playerTouches_;  // its body and its feet are two colliders
};

class OptimizationManager : public Component {
 public:
  std::vector<Ref<BigOptimization>> BigOptimizations;

  // Leaves live the content of `Obj`'s border, and of every border sharing
  // that content; switches every other region off.
  void CallBigOptimization(GameObject* Obj);
};

}  // namespace wf
