#pragma once
// The drop creature and its drops: drops fall from their places again and
// again, burst on the ground or on the player, and a burst that caught the
// player heals the creature. Its death takes its drops with it. `e14Plus`
// puts back, one a second, whatever of its watched objects was destroyed.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class EnmitysHealth;
class HealthManager;
class SpriteRenderer;

class enmity14 : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> ani;
  float Speed = -4;
  float WaitTime = 1;
  float DefSpeed = -4;
  LayerMask mask_player, mask_ground;
  bool IsExplosion = false;
  int Count = 0;
  Ref<HealthManager> hm;
  Vec2 StartPos;
  float DistacePlayer = 0.3f;
  bool Complite = false;
  AudioClip burst;  // heard as it bursts

  void start() override;
  void update() override;
  void onEnable() override;

  bool IsPlayer() const;
  bool IsGround() const;

  // Animation events.
  void HanleDame();
  void DestroyThis();

 private:
  Routine FallAgain();
  RoutineHandle again_;
  bool started_ = false;
};

class enmity15 : public Component {
 public:
  Ref<EnmitysHealth> eh;
  Ref<HealthManager> hm;
  Ref<GameObject> Player;
  std::vector<Ref<enmity14>> em14s;
  bool IsWait = false;

  void start() override;
  void update() override;
  void onDisable() override { IsWait = false; }

 private:
  Routine Wait();
  std::vector<Ref<enmity14>> healedBy_;
};

class e14Plus : public Component {
 public:
  std::vector<Ref<GameObject>> objs;
  TemplateRef obj;
  bool IsCreate = false;
  int CurrentCreate = 0;

  void update() override;
  void onDisable() override { IsCreate = false; }

 private:
  Routine Create();
};

}  // namespace wf
