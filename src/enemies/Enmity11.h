#pragma once
// The mine: a touch starts its fuse; the blast throws it up and hurts the
// player only if she is still on it, so she escapes by leaving in time.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class HealthManager;

class Enmity11 : public Component {
 public:
  Ref<Animator> ani;
  Ref<Body> rig;
  bool IsPlayer = false;
  bool IsExplosion = false;
  Ref<HealthManager> hm;
  AudioClip arming, blast;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onDisable() override;

  // Animation event: the blast.
  void Explosion();

 private:
  Routine RemoveSoon();
  Touches touching_;
};

}  // namespace wf
