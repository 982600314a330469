#pragma once
// The eyebot boss: a machine without a health of its own that launches a
// flying eyebot every two seconds. The player beats it by destroying fifty of
// them. An eyebot that reaches the player explodes on them and takes a kill
// off the count; one that flies into a wall explodes harmlessly; either way
// the boss discharges its thunder, which hurts a player inside its area.
// Eyebots can only be struck down from inside that area. The count shows
// above the boss, above every eyebot and on the HUD's boss bar.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "src/bosses/BossMusic.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class CallHole;
class Controller;
class EnemysHealth;
class HealthManager;
class MainCamera;
class UIText;

class BossPC : public Component {
 public:
  Ref<UIText> text;  // the counter under "Info kills"
  Ref<Animator> anim;
  Ref<AudioSource> Audio;  // the thunder
  Ref<Controller> ctl;
  Ref<HealthManager> hm;
  Ref<CallHole> ch;
  Ref<GameObject> BigThunders;
  Ref<GameObject> Player;
  TemplateRef eyebot;
  float TimeAttack = 1;
  float WaitInt = 2;
  bool IsPlayer = false;
  bool IsAttack = false;
  bool IsCreate = false;
  bool IsOnAttack = false;
  bool IsDead = false;
  int CountKillEnemys = 0;
  int TotalKill = 50;
  int Minus = 20;
  AudioClip SoundDead;             // its break-up, once the count is complete
  AudioClip Music;                 // its track while the player fights it
  Vec2 WallsView{-1.2f, -14.71f};  // where the camera holds while the walls go
  std::string Title;               // its name over its bar on the HUD

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // +1 an eyebot struck down, 0 one that hit a wall, -1 one that reached the player.
  void ChangedKills(int value);
  void OffAttack();
  void MinusHealthPlayer();
  void intEyebot();
  // The two endings, one called by the end of the death animation.
  void OnDestroyThis();
  Routine CloseWall();
  void LockPlayer(bool Set);

 private:
  void showCount();
  Touches playerTouches_;
  AudioClip Thunder_;  // the audio source's own clip
  bool barShown_ = false;
  BossMusic music_;
};

class eyebot : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> anim;
  Ref<EnemysHealth> eh;
  float Speed = 6;
  float TimeDestroy = 0.5f;
  int Minus = 70;
  bool Explosion = false;
  Ref<GameObject> player;
  Ref<GameObject> Right;  // the probe at its front
  Ref<BossPC> bc;
  Ref<UIText> text;
  int CurrentCount = -1;
  AudioClip SoundLaunch, SoundExplosion;
  Ref<AudioSource> Audio;

  void start() override;
  void update() override;

  void HandleCount(int value);
  void OnExplosion(bool IsPlayer);
  void DestroyThis();

 private:
  Routine removeLater();
  void showCount();
  LayerMask player_, ground_;
};

}  // namespace wf
