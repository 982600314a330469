#pragma once
// The bomb thrower: each time its animation throws, a bomb leaves its hand
// forward and upward at a random pace, to live 5 s unless it meets the player.
// A positive scale faces (and throws) to the left.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Enmity6 : public Component {
 public:
  TemplateRef boom;
  Ref<GameObject> Temp;
  float Mindistace = -5;
  float Maxdistance = -7;
  float distance = 0;
  AudioClip throwing;

  void start() override;

  // Animation event: the throw.
  void Attack();
};

}  // namespace wf
