#pragma once
// The zone brawler: patrols between turn markers; while the player stands
// in its ground zone it follows and faces the player, fires an energy blast
// every few seconds, charges after a blast that hit, and punches up close.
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
class Controller;
class EnmitysHealth;
class HealthManager;

class Enmity4 : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> ani;
  Ref<GameObject> Right, Bottom;
  LayerMask mask_pos, mask_player, mask_endpos;
  TemplateRef Effect_1;
  Ref<HealthManager> hm;
  float Speed = 7;
  float DefSpeed = 7;
  float RDSpeed = 7;
  float MinSpeed = 5, MaxSpeed = 7;
  Ref<GameObject> ground;
  Ref<GameObject> player;
  Ref<Controller> ctl;
  Ref<EnmitysHealth> eh;
  bool DelayDirection = false;
  bool cIE = false;
  bool chase = false;
  bool checkCl = false;
  RoutineHandle crt;
  bool useSpeed = true;
  bool jobAttack3 = false;
  Ref<AudioSource> Audio;
  std::vector<AudioClip> Punchs;

  void start() override;
  void update() override;

  bool IsPos() const;
  bool IsPlayer() const;
  bool IsEnd() const;
  // The player stands over the ground zone.
  bool CalculaterPos() const;

  // Animation events.
  void rdSpeed();
  void HandleAttack1();
  void HandleAttack2();
  void HandleAttack3();

 private:
  Routine turnDirection();
  Routine userAttack3();
  void stopAttackCycle();
  void hitPlayer(float reach, int damage, Vec2 offset);

  Patrol patrol_;
};

}  // namespace wf
