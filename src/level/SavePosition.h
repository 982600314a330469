#pragma once
// A checkpoint: touched by the player it becomes the point where the fighter
// comes back after a death, and leaves only its own region of the level live.
// Its flag goes up and it chimes each time it takes over as that point.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class AudioSource;
class OptimizationManager;

class SavePosition : public Component {
 public:
  Ref<GameObject> Obj;  // the border of its region; none: it only keeps the position
  Ref<OptimizationManager> om;
  Ref<Animator> flag;
  AudioClip clip;

  void start() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace wf
