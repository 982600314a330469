#pragma once
// A gun turret, a destructible enemy of the level: its base carries the
// enemy health and `Turret`; its gun (the child "gun turret", `gunturret`)
// turns to the player inside its reach and fires volleys from up to three
// muzzles, each bullet (`BulletTurret`) flying to its muzzle's aim point.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class EnemysHealth;

class gunturret : public Component {
 public:
  static constexpr int kMuzzles = 3;

  TemplateRef bullet;
  std::vector<bool> Guns;
  AudioClip AudioShoot, AudioEndShoot;
  AudioClip SoundExplosion;  // the turret's own blast when it is destroyed
  float Speed = 3;
  int Damage = 10;
  float SpeedBullet = -40;
  bool IsActive = true;
  bool IsPlayer = false;
  bool IsFire = false;
  bool IsPlaySoundShoot = false;
  bool IsPlayerSoundEnd = true;
  std::vector<Ref<GameObject>> list;
  std::vector<Ref<GameObject>> Checkfires;
  Ref<GameObject> player;
  Ref<Animator> anim;
  Ref<AudioSource> Audio;

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onDestroy() override;

  // One volley, from every muzzle whose flag is set.
  void shootBullet();

 private:
  void aim();
  Touches playerTouches_;
};

class Turret : public Component {
 public:
  Ref<EnemysHealth> eh;
  bool isDead = false;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  Ref<gunturret> gun_;
};

class BulletTurret : public Component {
 public:
  float Speed = 10;
  int Damage = 10;
  Ref<GameObject> checkfire;
  float time = 1;
  Vec2 Distance;
  bool IsExplosion = false;
  Ref<Body> rgb;
  Ref<Animator> anim;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // The end of its life, or of its burst.
  void OnDestroy();
};

}  // namespace wf
