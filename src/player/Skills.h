#pragma once
// A skill projectile: damages the first enemy it touches once, can stretch a
// beam part as it travels, and vanishes or explodes.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;
class DamesManager;

class Skills : public Component {
 public:
  float timeDestroy = 2;
  Ref<GameObject> objScale, obj_fix;
  float obj_posx = 1, posx = 0;
  float fix_scale = 0;
  bool IsDestroy = true;
  bool isPlayer = false;
  bool Handle_Attack = false;
  float timeDestroyButtle = 0.02f;
  bool IsPlayerTag = true;
  std::string Nametag = "Player";
  std::string EnemysTag;
  bool IsDamage = false;
  bool IsSound = false;
  int Index = 0;
  bool IsExplosion = false;
  Vec2 FixExplosion{1, 1};

  Ref<Body> rig;
  Ref<Animator> ani;
  Ref<DamesManager> dm;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  // Removes obj_fix when set, else this object (also the explosion's last call).
  void ObjDestroy();

 private:
  Routine Lifetime();
  Routine End();
};

}  // namespace wf
