#pragma once
// A deadly barrier of the dragon chase: while armed, the player who runs
// into it dies whatever health she has left. The chase's shooter disarms
// them all for a while after a death and, once it stands to shoot, turns
// them into ordinary ground.
#include "engine/scene/Component.h"

namespace wf {

class HealthManager;

class pervent : public Component {
 public:
  Ref<HealthManager> hm;
  bool IsAction = true;

  void start() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace wf
