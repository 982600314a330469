#pragma once
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace wf {

// Turns the sources' changes into each frame's key states.
class InputSystem : public System {
 public:
  void beginFrame(World&) override { Input::beginFrame(); }
};

}  // namespace wf
