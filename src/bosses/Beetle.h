#pragma once
// The beetle: crawls between its turning markers and, now and then, stops,
// flashes and charges at double speed. Touching it hurts once; it hurts
// again only after the player has left it.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;
class BoxCollider;
class EnmitysHealth;
class HealthManager;

class Beetle : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> anim;
  Ref<BoxCollider> box;
  Ref<HealthManager> hm;
  RoutineHandle onFlash;
  Ref<GameObject> Right;
  Ref<GameObject> player;
  float Speed = 7;
  float DefSpeed = 0;
  Vec2 Time{2, 4};  // lowest and highest seconds between charges
  int Damage = 40;
  int Count = 0;
  bool isDamge = false;

  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;

  // A turning marker at "Right".
  bool IsGround() const;
  // The player inside its box.
  bool IsPlayer() const;

 private:
  Routine Flash();

  Ref<EnmitysHealth> eh_;
  bool started_ = false;
};

}  // namespace wf
