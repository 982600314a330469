#pragma once
// The frog: hops forward every 0.7 s after it lands, turns at turn markers,
// keeps to the player's side once the player has come near, rests and bites
// while the player is at its mouth, and dies at once in a death area.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class EnmitysHealth;
class HealthManager;

class Enmity3 : public Component {
 public:
  Ref<Body> rig;
  Ref<GameObject> Right, Bottom;
  LayerMask mask_ground, mask_pos, mask_player, mask_dead, mask_endpos;
  bool IsWalk = false;
  bool Chase = false;
  bool CallDead = false;
  Ref<Animator> ani;
  Ref<GameObject> Player;
  Ref<HealthManager> hm;
  Ref<EnmitysHealth> eh;
  Ref<AudioSource> Audio;
  AudioClip Attack;

  void start() override;
  void update() override;
  void onDisable() override;

  bool IsGround() const;
  bool IsPOS() const;
  bool IsPlayer1() const;
  bool IsPlayer2() const;
  bool IsEndPos() const;
  bool IsDead() const;

  // Animation events.
  void HandleAttack();
  void frogDead();

 private:
  Routine Walk();
};

}  // namespace wf
