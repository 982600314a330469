#pragma once
// The dive-bombing dragon boss: wakes when the player walks into its arena,
// shuts the arena with its barrier, then rises, hovers, dives at the spot
// where the player stood and crashes with an explosion and a camera shake,
// again and again. Its health lives on the child "Script"; once that child
// is gone the barrier goes, the exit portal appears and the boss leaves.
// A player who comes back behind the barrier (a lost life puts the fighter at
// the level's start) finds it asleep in its arena again and the way open.
// Awake, its health shows on the HUD's boss bar.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class BoxCollider;
class CircleCollider;
class EnemysHealth;
class MainCamera;

class DragonBoss : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> anim;
  Ref<MainCamera> mc;
  Ref<EnemysHealth> eh;
  std::vector<Ref<BoxCollider>> boxs;
  Ref<CircleCollider> circle;
  Vec2 Move;
  bool IsFly = false;
  bool IsShake = false;
  bool isAttack = false;
  bool IsPlayer = false;
  bool IsDamge = true;
  Ref<GameObject> Player;
  Ref<GameObject> Bottom, Right, Top;
  Ref<GameObject> hb;
  AudioClip SoundExplosion;
  AudioClip SoundDragon;
  Ref<AudioSource> Audio;
  TemplateRef Effect;
  Ref<GameObject> Doors;
  bool isDead = false;
  std::string Title;  // its name over its bar on the HUD

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  bool IsGround() const;
  bool IsRight() const;
  bool IsTop() const;

 private:
  Routine Attack1();
  void crash();
  void sleepAgain();
  void fallDefeated();
  void putOnGround();

  Vec2 home_;  // where it sleeps
  LayerMask ground_;
  bool defeated_ = false;  // its health is gone; its death plays out
};

}  // namespace wf
