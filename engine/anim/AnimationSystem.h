#pragma once
// Advances every enabled Animator in the frame's animate phase, by the
// frame's game time (or real time for animators set to UnscaledTime).
#include "engine/anim/Animator.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"

namespace wf {

class AnimationSystem : public System {
 public:
  ~AnimationSystem() override;
  void animate(World& world, float dt) override;

  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t count() const;

 private:
  Roster<Animator, &Animator::rosterSlot_> animators_;
};

}  // namespace wf
