#pragma once
// The dragon mount: once its back is solid (a chest opens it) it takes the
// player who touches it across a stretch that cannot be walked, holding her
// at the same distance from itself; at its landing ground it lets her go,
// makes the landing her revival point and leaves. A rider who dies on the
// way comes back on its back at the height she boarded at.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace wf {

class AudioSource;
class Body;
class BoxCollider;
class Controller;
class HealthManager;

class Dragon : public Component {
 public:
  Ref<BoxCollider> body;  // the back she rides on: its first box
  Ref<Body> rig;
  bool IsFly = false;
  bool IsSpeech = true;
  bool IsDestroy = false;
  bool IsDead = false;
  Ref<GameObject> player;
  float DefSpeed = 6;  // its sign is the way it flies
  float Speed = 0;
  float Distace = 0;  // the rider's x less its own
  float PosY = 0;     // her height when she boarded
  Ref<Controller> ctl;
  Ref<HealthManager> hm;
  LayerMask mask_ground;  // the landing ground
  AudioClip wings;        // its wingbeats, looped in flight

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  bool IsEndPos() const;

 private:
  Routine Ride();
  Routine Land();
  bool solid() const;
  Ref<AudioSource> audio_;
};

}  // namespace wf
