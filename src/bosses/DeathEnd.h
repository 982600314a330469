#pragma once
// Removes its object when the death animation has played (the animation
// calls DestroyThis at its end): the dragon boss's health child, whose
// absence ends the fight.
#include "engine/scene/Component.h"

namespace wf {

class DeathEnd : public Component {
 public:
  void DestroyThis();
};

}  // namespace wf
