#pragma once
// The mage's disciple: while the player stands in its area, every
// TimeCreate seconds a ring of bolts closes on the spot where she stands,
// each bolt flying at the point where she stood on its first frame. Its
// health is the nearest EnemysHealth upward; when that reports dead the
// disciple opens the exit portal through its parent's CallHole, once.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class Body;
class CallHole;
class EnemysHealth;

class Disciple : public Component {
 public:
  TemplateRef Effect;
  Ref<GameObject> Player;
  Ref<EnemysHealth> eh;
  Ref<CallHole> ch;
  float TimeCreate = 3;
  bool IsCreate = false;
  bool UnLock = false;
  bool IsDead = false;
  // Its warning: it raises its hands this long before a ring comes, with its call.
  float WarnTime = 0.6f;
  AudioClip SoundCast;
  std::string Title;  // its name over its bar on the HUD

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Routine ring();
  Touches touches_;
  bool shown_ = false;  // its bar is up
};

class DiscipleEffect : public Component {
 public:
  Ref<GameObject> Player;
  Ref<Body> rig;
  Ref<Animator> anim;
  float Speed = 15;
  float TimeDestroy = 1.5f;
  int Damage = 50;
  bool IsExplosion = false;
  Vec2 Distace;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  void AutoDestroy();
  // The end of a bolt: the last one of a ring takes the ring with it.
  void Remove();

 private:
  bool going_ = false;  // removed, to be gone at the frame's end
};

}  // namespace wf
