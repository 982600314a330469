#pragma once
// The shadow boss: a heart of shadow that never moves and must be struck down
// (its health is an ordinary enemy health on its root), while shadow copies of
// the fighter keep rising next to her and shooting dark bolts at her.
// - HeartShadow, on a child of the boss: once the player is in its arena it
//   raises a copy a second, at most three alive, the first one a unit behind
//   her; the boss's death opens the portal, once, and ends the copies.
// - ShadowBoss, on each copy: faces her, fires five bolts 0.3 s apart, sinks
//   after three seconds unless struck down; struck down, it counts down
//   4-3-2-1 in coloured digits and vanishes.
// - ShadowEffect, on each bolt: flies straight, bursts on the player for 50
//   damage once, and goes after a second if it hits nothing.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/bosses/BossMusic.h"

namespace wf {

class Animator;
class Body;
class BoxCollider;
class CallHole;
class EnemysHealth;
class SpriteRenderer;
class UIText;

class HeartShadow : public Component {
 public:
  TemplateRef ShadowBoss;
  Ref<GameObject> Player;
  Ref<EnemysHealth> eh;
  Ref<CallHole> ch;
  float limit = 0;
  bool IsCreate = false;
  bool IsDead = false;
  std::vector<Ref<GameObject>> objs;
  int PlayerIndex = -1;
  bool SetCreate = false;
  std::string Title;  // the boss's name over its bar on the HUD
  AudioClip Music;    // its track while the player fights it

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Routine spawn();
  BossMusic music_;
};

class ShadowBoss : public Component {
 public:
  Ref<Animator> anim;
  Ref<SpriteRenderer> sr;
  Ref<BoxCollider> box;
  Ref<GameObject> Player;
  Ref<GameObject> healthBar;
  Ref<GameObject> TimeDown;
  float Time = 3;
  int CountTime = 5;
  int CountDestroy = 0, CountHide = 0;
  std::vector<std::string> Colors{"#FF0000FF", "#00FF4BFF", "#000000FF", "#0056FFFF"};
  bool IsDead = false;
  TemplateRef EffectSkill;

  void start() override;

  // Called by the copy's own animations.
  void ShowHealthBar();
  void SetHide();
  void DestroyThis();
  void OnDead();
  void OnClose();

 private:
  Routine fire();
  Routine countDown();
};

class ShadowEffect : public Component {
 public:
  Ref<GameObject> Player;
  Ref<Animator> anim;
  Ref<Body> rig;
  float Speed = 20;
  float TimeDestroy = 1;
  int Damage = 50;
  bool IsExplosion = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // The end of its burst.
  void DestroyThis();

 private:
  Routine removeLater();
};

}  // namespace wf
