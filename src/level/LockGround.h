#pragma once
// A trigger that closes the area behind the player (its children are the
// walls), and on a later touch wakes the scene's "Red Dragon".
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "src/core/PerObject.h"

namespace wf {

class BoxCollider;

class LockGround : public Component {
 public:
  bool UseDragon = true;
  bool IsLock = false;
  Ref<BoxCollider> box;
  AudioClip slam;  // heard as the walls close

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Touches playerTouches_;
};

}  // namespace wf
