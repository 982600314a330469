#pragma once
// Slides an effect forward (the sign of its x scale) and removes it after a
// lifetime, or sooner once it has travelled `DistanceDestroy`.
#include "engine/scene/Component.h"

namespace wf {

class Body;

class EffectFX : public Component {
 public:
  float Speed = 5;
  float TimeDestroy = 2;      // lifetime in seconds
  float DistanceDestroy = 0;  // 0: no distance limit
  float DefPositionX = 0;     // start x, kept when there is a distance limit

  Ref<Body> rig;

  void start() override;
  void update() override;
  // Stops the body where it is and removes the object.
  void DestroyEffect();
};

}  // namespace wf
