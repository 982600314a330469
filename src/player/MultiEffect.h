#pragma once
// A burst of projectiles: the container (`Parent`) only times itself out;
// each projectile leaves it, flies straight ahead or toward its "Direction"
// child, and explodes on the first enemy it touches, dealing the attack's
// damage once.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;

class MultiEffect : public Component {
 public:
  bool Parent = false;
  float Speed = 5;
  float TimeDestroy = 2;
  float TimeDestroyParent = 1;
  bool UsedDirection = false;
  Vec2 VectorSpeed;
  int IndexDamage = 0;
  bool IsExplosion = false;

  Ref<Body> rig;
  Ref<Animator> anim;
  Ref<GameObject> Player;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  // Removes the object (also the last call of the "Explosion" animation).
  void ObjDestroy();

 private:
  Routine Lifetime(float seconds);
};

}  // namespace wf
