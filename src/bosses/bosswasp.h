#pragma once
// The wasp: flies back and forth between its turning markers in a zigzag
// and bursts when it touches the player, hurting her and ending itself. One
// struck down bursts too, without hurting her. It lives on a child of the
// object whose body flies it; the burst's end removes both.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;
class BoxCollider;
class EnemysHealth;
class HealthManager;

class bosswasp : public Component {
 public:
  Ref<Body> rig;  // of the parent
  Ref<Animator> anim;
  Ref<HealthManager> hm;
  Ref<EnemysHealth> eh;
  Ref<BoxCollider> box;
  Ref<GameObject> Right;
  Ref<GameObject> player;
  int Damage = 30;
  int Count = 0;
  float DefPositionY = 0;
  Vec2 Speed;  // before facing
  bool IsExplosion = false;
  bool IsDamage = false;
  bool IsPlaySound = false;

  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;

  bool IsGround() const;
  bool IspPlayer() const;

  // Animation event: the end of the burst.
  void DestroyThis();

 private:
  Routine ZigZag();
  // The flying object: the parent, or itself without one.
  GameObject& flyer() const;

  RoutineHandle zigzag_;
  bool started_ = false;
};

}  // namespace wf
