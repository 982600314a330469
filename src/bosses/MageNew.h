#pragma once
// The storm mage: once the player walks into its arena the arena shuts
// ("Lock Ground") and every TimeCreate seconds a volley of 10 to 19 orbs
// appears at random points inside the arena's "Limits"; each orb bursts a
// second later. One orb of a volley that hurts the player spends the volley:
// its others no longer can. When the mage falls the arena stays shut and its
// partner (`Boss`) steps in. The component sits on the child "Script" of the
// mage's root "mage new", which carries the mage's health.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class AudioSource;
class CircleCollider;
class EnemysHealth;
class MageBullet;
class SpriteRenderer;

// The orbs of one volley, shared by them: a volley is spent as one.
using Volley = std::vector<Ref<GameObject>>;

class MageNew : public Component {
 public:
  Ref<EnemysHealth> eh;
  Ref<GameObject> LockGround;
  Ref<GameObject> Boss;
  TemplateRef bullet;
  float TimeCreate = 1;
  bool IsPlayer = false;
  bool IsCreate = false;
  bool IsDead = false;
  float top = 0, bottom = 0, left = 0, right = 0;
  std::vector<Ref<GameObject>> List;
  AudioClip SoundCast;   // each volley's call
  std::string Title;     // its name over its bar on the HUD

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // Spends the latest volley: its orbs hurt no more.
  void IsDamage();
  // Spends the volley of this orb, which may be an older one than the latest.
  static void spend(const Volley& volley);

  void OnCreate();
  void OnCreateEnemy();

 private:
  std::shared_ptr<Volley> latest_;
  Ref<GameObject> player_;  // faced once she is in
};

class MageBullet : public Component {
 public:
  Ref<Animator> anim;
  Ref<AudioSource> Audio;
  Ref<GameObject> Player;
  float TimeExplsion = 1;
  int Damage = 50;
  bool IsExplosion = false;
  bool IsPlayer = false;
  bool HandleDamage = false;
  bool IsDead = false;
  bool IsAudio = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void AutoExplosion();
  void OnDamage();
  // The end of the burst: hidden, it waits for its sound before it goes.
  void Hide();

 private:
  friend class MageNew;
  std::shared_ptr<Volley> volley_;
  Touches touches_;
};

}  // namespace wf
