/*
 * Walks the roster once per frame and advances the enabled animators by game or real time; add and
 * remove keep the roster and an animator's system_ pointer in step, so either side can be
 * destroyed first.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

namespace wf {

AnimationSystem::~AnimationSystem() {
  for (Animator* a : animators_.items())
    if (a) a->system_ = nullptr;
}

void AnimationSystem::add(Animator& a) {
  if (a.system_ == this) return;
  a.system_ = this;
  animators_.add(&a);
}

void AnimationSystem::remove(Animator& a) {
  if (a.system_ != this) return;
  animators_.remove(&a);
  a.system_ = nullptr;
}

std::size_t AnimationSystem::count() const {
  return std::count_if(animators_.items().begin(), animators_.items().end(), [](Animator* a) { return a; });
}

void AnimationSystem::animate(World& world, float dt) {
  const float unscaled = world.time().unscaledDeltaTime;
  // Animators enabled by an event during the walk start next frame.
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_.at(i);
    if (a && a->isActiveAndEnabled()) a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
  }
  // Slots may be null, which the walk, count and the destructor allow for, so gaps are closed only
  // once the walk is over.
  animators_.compact();
}

}  // namespace wf
