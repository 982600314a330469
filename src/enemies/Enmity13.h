#pragma once
// The zone warrior: patrols between turn markers; while the player is over
// its ground zone it walks at the player, flashes to a player standing on
// that ground once in its life, strikes a three-step combo at its fist, and
// hits a player in the air over the zone with a strike from afar.
#include <vector>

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

class Enmity13 : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> ani;
  float MinSpeed = 6, MaxSpeed = 7;
  float Speed = 0;
  float DefSpeed = 0;
  Ref<GameObject> Bottom, Right, Ground;
  LayerMask Pos, mask_player;
  Ref<GameObject> Player;
  Ref<HealthManager> hm;
  TemplateRef Explosion;
  bool IsAttack1 = false;
  bool OnAttack = false;
  bool IsTurn = false;
  bool useFlash = false;
  int UseAttack = 0;
  // Its voice: the combo's blows, the flash and the strike from afar.
  Ref<AudioSource> Audio;
  std::vector<AudioClip> Punchs;
  AudioClip FlashSound, AfarSound;
  TemplateRef FlashEffect;  // seen where it leaves and where it lands

  void start() override;
  void update() override;

  bool IsPos() const;
  bool IsPlayer() const;
  // The player stands on the zone's ground.
  bool IsPlayerInGround() const;
  // The player is over the zone, on its ground or above it.
  bool CalculaterPos() const;

  // Animation events.
  void UseFlash();
  void HanleAttack(int Minus);
  void EndAttack();
  void HanleAttack1();

 private:
  Routine WaitSpeed();
  Routine ReArm();
  Patrol patrol_;
  Ref<EnmitysHealth> eh_;
};

}  // namespace wf
