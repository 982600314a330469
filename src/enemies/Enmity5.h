#pragma once
// The bomb: blows up on the player, once. Thrown or dropped ones go by
// themselves 5 s after they appeared unless they met her; one placed in a
// level waits for her for good.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class AudioSource;
class HealthManager;

class Enmity5 : public Component {
 public:
  Ref<Animator> ani;
  Ref<HealthManager> hm;
  bool Minus = false;
  Ref<GameObject> player;
  bool AutoDead = false;
  Ref<AudioSource> Audio;
  AudioClip Explosion;
  // The puff it leaves when its fuse runs out unmet, so it does not just vanish.
  TemplateRef fizzle;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  // Animation event: the end of its explosion.
  void DestroyThis();

 private:
  Routine RemoveUnlessExploded();
};

}  // namespace wf
