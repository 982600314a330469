/*
 * On a touch by the player, switches the level to this checkpoint's region, then stores its
 * position as the respawn point in the run's shared state. Flag and chime follow only when that
 * position changes.
 */
#include "src/level/SavePosition.h"

#include "engine/scene/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/core/Library.h"
#include "src/level/BigOptimization.h"

namespace wf {

void SavePosition::start() {
  if (GameObject* manager = world().find("Optimization Manager")) om = manager->getComponent<OptimizationManager>();
}

void SavePosition::onTriggerEnter(Collider& other) {
  if (other.gameObject().tag().find("Player") == std::string::npos) return;
  // Comes before the position test, so a revival on the same checkpoint still restores its region.
  if (Obj && om) om->CallBigOptimization(Obj);
  Vec2& respawn = Library::run().SavePosition;
  const Vec2 here = gameObject().position();
  // A revival lands the fighter on its own checkpoint: that is no news.
  if (respawn == here) return;
  respawn = here;
  if (flag) flag->setTrigger("Raise");
  if (clip)
    if (auto* source = gameObject().getComponent<AudioSource>()) source->play(clip);
}

}  // namespace wf

using wf::SavePosition;

WF_COMPONENT(SavePosition) { WF_FIELDS(Obj, om, flag, clip); }
