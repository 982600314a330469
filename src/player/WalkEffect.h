#pragma once
// Keeps an object sliding forward (the sign of its x scale) at `Speed`.
#include "engine/scene/Component.h"

namespace wf {

class Body;

class WalkEffect : public Component {
 public:
  float Speed = 0;

  Ref<Body> rig;

  void start() override;
  void update() override;
};

}  // namespace wf
