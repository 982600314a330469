#pragma once
// An arena: when the player steps in, its fighters are let loose; once every
// listed enemy is gone, the exit portal opens (through the CallHole beside
// it), the arena's boss marker goes and so does the arena.
#include <vector>

#include "engine/scene/Component.h"

namespace wf {

class PlayerCheck : public Component {
 public:
  Ref<GameObject> obj;
  std::vector<Ref<GameObject>> CheckObjs;
  bool IsActive = false;

  void update() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace wf
