#pragma once
// A moving rock: a vertical shuttle between end markers, or the horizontal
// shuttle that swings along its path and carries the player standing on it.
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "src/core/PerObject.h"

namespace wf {

class Body;

class RockWalk : public Component {
 public:
  float Speed = 3;
  LayerMask mask_endpos;
  bool LeftRight = false;
  bool TopBottom = false;
  bool Delay = false;
  bool turn = false;
  // The horizontal shuttle's path: it turns right below TurnLeft and left
  // past TurnRight, easing towards a far point on either side at PathY.
  float TurnLeft = 9.2f, TurnRight = 20.75f;
  float TowardsRight = 30, TowardsLeft = -30, PathY = -2.48f;

  void start() override;
  void fixedUpdate() override;
  void onDisable() override { Delay = false; }
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Routine HoldTurn();
  Ref<Body> body_;
  Ref<GameObject> riderHome_;
  Touches playerTouches_;
};

}  // namespace wf
