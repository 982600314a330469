#pragma once
// The kamikaze bird: hangs in the air until the player comes near the point it
// watches, then flies straight ahead. Flying into the player it blows up and
// knocks her to the right; shot down first, it flies up and falls away. One
// end excludes the other.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class EnmitysHealth;

class Enmity2 : public Component {
 public:
  Ref<GameObject> turn;
  LayerMask mask_player;
  Ref<Animator> ani;
  Ref<Body> rig;
  bool stop = false;
  bool dead = false;
  bool explode = false;
  float Speed = 0;
  float DefaultSpeed = -10;
  RoutineHandle autodead;
  Ref<EnmitysHealth> eh;
  float Distance = 2.5f;
  Ref<AudioSource> Audio;
  AudioClip Explosion;
  // Its cry as it sets off, on its own source: the warning before the dive.
  AudioClip Launch;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // Animation event of its death, when it is shot down.
  void BirdDead();
};

}  // namespace wf
