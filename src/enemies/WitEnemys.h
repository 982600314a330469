#pragma once
// The flying melee fighter: patrols its zone between end markers, closes in
// on a player who enters it, strikes a cycle of combo attacks, starts longer
// attacks at set distances, rolls for a default energy attack and flinches
// when hit.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;
class EnemyDames;
class EnemySounds;
class EnemysHealth;
class HealthManager;

class WitEnemys : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> ani;
  Ref<EnemyDames> ed;
  Ref<EnemysHealth> eh;
  Ref<HealthManager> hm;
  float Speed = 5;
  float Fly = 7;
  float waitChangedDirection = 0.5f;
  float waitAttackCombat = 0.2f;
  float DefSpeed = 0;
  Ref<GameObject> Bottom, Right;
  bool IsChangedDirection = false;
  bool FixDirection = false;
  // The running hit reaction, so that a new hit can stop it.
  RoutineHandle waitHit;
  // Zone: left and right, top and bottom markers.
  Ref<GameObject> EMP1, EMP2, EMPT1, EMPT2;
  Ref<GameObject> player;
  int AttackCombat = 0;
  // 0 none, -1 the default attack, else the attack's number.
  int CurrentAttack = 0;
  int CurrentDefAttack = 0;
  std::vector<float> Distaces;
  std::vector<int> DAMES;
  int CurrentCombat = 0;
  int Count = 0;
  bool IsEqual = false;
  bool IsAttackCombat = false;
  bool IsMoreAttack = false;
  bool UsedAttackDefault = false;
  float TimeAttackDefault = 0.5f;
  Vec2 RamdonAttackDefault;
  bool IsUedAD = false;
  float DistaceAD = 0;
  float DameAD = 0;
  Ref<EnemySounds> es;
  bool IsHit = false;

  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void GetSpeed();
  bool IsEndPostion() const;
  bool IsEndMapPostion() const;
  bool CheckPlayerPositon() const;
  float CalculatorYPos() const;
  bool CheckDistace(int index) const;

  Routine WaitChangedDirection();
  Routine waitEndFixDirection();
  Routine waitAttack();
  Routine WaitMoreAttack(int index);
  Routine HandleAttackDefault();
  // Runs on the fighter's EnemysHealth, which starts it on a hit.
  Routine WaitHit();

  // Called by the attack animations.
  void HandleAttack();
  void EndAttack();
  void iniShake(float shake);
  // The end of the death animation: the fighter goes, and with it its object.
  void EndDead();

 private:
  LayerMask endMarkers_, mapEndMarkers_;  // the layers "EP" and "EMP"
};

}  // namespace wf
