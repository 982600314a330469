#pragma once
// A chest that, touched by the player, makes the riding surface of the
// dragon solid (so the dragon takes a rider) and gives way to an open chest.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Chest : public Component {
 public:
  Ref<GameObject> dragon;
  AudioClip clip;       // played as it opens
  TemplateRef opened;   // what stays in its place: the open chest

  void start() override;
  void onTriggerEnter(Collider& other) override;
 private:
  bool taken_ = false;  // the player's two colliders touch it in one step
};

}  // namespace wf
