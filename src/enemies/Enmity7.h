#pragma once
// The patrol shooter: patrols between turn markers as the grunt does, goes
// after a player who comes within range of its gun and shoots. What hurts is
// the line of its shot, dealt at once; the bullet it fires is only seen.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "src/enemies/Patrol.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class EnmitysHealth;
class HealthManager;

class Enmity7 : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> ani;
  Ref<GameObject> Right, Bottom;
  LayerMask mask_pos, mask_player, mask_endpos;
  float Speed = 5;
  float DefSpeed = 5;
  Ref<GameObject> Player;
  bool delayDirection = false;
  bool chase = false;
  bool delayPos = false;
  TemplateRef bullet;
  Ref<AudioSource> Audio;
  AudioClip shooting;
  Ref<HealthManager> hm;

  void start() override;
  void update() override;

  bool isPos() const;
  bool isEndPos() const;
  bool IsPlayer() const;

  // Animation event.
  void Shooter();

 private:
  Routine DelayDirection(bool turn);

  Patrol patrol_;
  Ref<EnmitysHealth> eh_;
};

}  // namespace wf
