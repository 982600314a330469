#pragma once
// Removes its own object when asked (by an animation's last frame, a button).
#include "engine/scene/Component.h"

namespace wf {

class other : public Component {
 public:
  void DestroyThis();
};

}  // namespace wf
