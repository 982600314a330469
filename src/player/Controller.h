#pragma once
// The player's hub: turns input into running, jumping, flying and strikes;
// runs the attacks (costs, skill effects, the dash, freeze poses, the
// shadow), notices death and brings the player back.
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class Body;
class Collider;
class ParticleEmitter;
class UIText;
class PowerManager;
class HealthManager;
class SoundPlayer;
class ADS;

class Controller : public Component {
 public:
  // Editor values.
  LayerMask mask_ground, mask_deadGround;
  Ref<GameObject> Right, Bottom;
  float Jump = 10;
  // The body's gravity is this many times heavier while it falls: a quick
  // drop after a full rise.
  float FallGravity = 1;
  bool IsFly = false;
  TemplateRef DeadEffect, DustJump;
  Vec2 FixDustPosition;
  Material Mdefault = Material::Normal, MFullPower = Material::FullPower;
  bool FixAttack7 = false, UseShadow = false;
  float WaitAttack5 = 0, WaitAttack6 = 0, WaitAttack7 = 0;

  // Set per power level.
  std::vector<Vec2> fixPosEffect;
  std::vector<float> SpeedSkill;
  TemplateRef Effect_skill_3, Effect_skill_5, Effect_skill_6, Effect_skill_7, Shadow;
  float PlusDame = 1;

  // Movement state, every frame.
  float Speed = 0, fly = 0;
  bool DoubleJump = false, isdead = false, plusPW = false, RightGround = false;
  bool IsJumpWalk = false, LockX = false, IsDustJump = false, IsTextWarning = false;

  // Attack state.
  int AttackJ = 1, AttackK = 0, CurrentAttack = 0, UseAttack = 0;

  // Found on start.
  Ref<Body> rig;
  Ref<Animator> ani;
  Ref<PowerManager> pm;
  Ref<HealthManager> hm;
  Ref<SoundPlayer> sp;
  Ref<ADS> ads;
  Ref<GameObject> ctf, GroundFx, deadEffect, dustJump, shadows;
  Ref<ParticleEmitter> ps;
  Ref<UIText> heart, Warning;
  std::vector<Ref<GameObject>> bridges;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onDisable() override;

  bool IsGround() const;
  bool IsGroundFX() const;
  bool ISDead() const;
  void intDustJump(bool IsParent);
  void CloseTextWarning();

  // Attacks.
  void handleAttack(int Skill);
  void EndAttack();
  void Effects(int Skill);
  void InitEffectKillFX(int Index);
  void WalkAttack(float time);
  void PlusSkillJ();
  void PlusPower();
  void StatePlusPW(int check);
  void IntEffectKill(int index, const Template* effect, bool IsDamage);
  const Template* GetEffectByIndex(int index) const;
  void setSpeedX(float X);
  void SetBridges(bool set);

  // Death and revival.
  void Dead();
  void PlusRevival(bool HideButton);

  float facing() const;

 private:
  Routine WaitAni(float time);
  Routine Dash(float time);
  Routine Refill();
  Routine Revival(float wait);
  bool wallToward(float speed) const;
  bool onEnemy() const;
  void showHearts(int hearts);
  void playRevivalGlow();
  void startDeath();
  void lookAlive(bool alive);
  RoutineHandle waitAni_, dash_, refill_;
  std::vector<Ref<Collider>> walls_;
  SortingLayer aliveLayer_;  // where the standing body draws
  int aliveOrder_ = 0;
  float riseGravity_ = 1;  // the body's own gravity scale
  bool showsFlyHint_ = false;  // the "Warning" text holds the flying level's hint  // "Ground"-tagged colliders the trigger area touches
};

}  // namespace wf
