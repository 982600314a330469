#pragma once
// The auto-gunner: walks until a wall or an edge turns it and fires its gun
// again and again; while the player is inside its zone it faces the player,
// and stands to strike one who comes within reach.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class Body;
class EnemysHealth;
class HealthManager;
class SoundEffects;

class EnemyAuto : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> anim;
  Ref<EnemysHealth> eh;
  Ref<SoundEffects> sf;
  Ref<HealthManager> hm;
  Ref<GameObject> Right;
  Ref<GameObject> LimitLeft, LimitRight, LimitTop, LimitBottom;
  Ref<GameObject> player;
  Ref<GameObject> Temp;
  TemplateRef Bullet;
  float Speed = 7;
  float Time = 0.5f;
  Vec2 FixBulletPosition;
  int CurrentAttack = 0;
  std::vector<int> Damages;
  bool IsAttack = false;
  bool IsPlaySound = false;
  bool UsedAttack2 = false;
  bool IsNearPlayer = false;

  void onEnable() override;
  void start() override;
  void update() override;

  // A wall or an edge ahead.
  bool IsEndRoad() const;
  // The player stands inside the zone the four limits mark.
  bool HandlePlayerPosition() const;
  void StartAttack(int index);

  // Animation events.
  void InstallBullet();
  void HandleAttack(float Distance);
  void EndAttack();

 private:
  Routine WaitStartAttack(int index);
  int damageOf(int attack) const;
};

}  // namespace wf
