#pragma once
// The shooter of the dragon chase. When the ridden dragon comes near it runs
// off ahead, and the dragon speeds up behind it with the view pushed ahead
// of the player; past deadly barriers it runs until it meets a wall, then
// turns, drops to the ground, shows its health and shoots along a long line,
// and the barriers become plain ground.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class Dragon;
class EnmitysHealth;
class HealthManager;
class MainCamera;

class Enmity10 : public Component {
 public:
  static constexpr float kShotReach = 15.5f;
  static constexpr int kShotDamage = 10;
  static constexpr float kGrace = 2.5f;  // the barriers spare a revived player this long

  Ref<GameObject> pervent;  // child 0: the point that feels the dragon coming
  LayerMask mask_ground;    // ground, and the dragon
  Ref<Animator> ani;
  Ref<Body> rig;
  Ref<Dragon> dragon;
  Ref<GameObject> Right;       // child 2: the front point
  Ref<GameObject> fire;        // child 3: the gun's flash, and its muzzle
  Ref<GameObject> healthbar;   // child 4
  TemplateRef bullet;
  Ref<GameObject> RockWalk;  // a rock let go when the shooting starts
  Ref<AudioSource> Audio;
  Ref<HealthManager> hm;
  Ref<EnmitysHealth> eh;
  AudioClip shooting;
  float Speed = 0;
  bool IsWait = false;
  bool IsWaitShoot = false;
  bool IsWaitPervent = false;

  void start() override;
  void update() override;

  bool IsDragon() const;
  bool IsEnd() const;

  // Animation event: one shot.
  void Shoot();
  // Every barrier: armed or not, a trigger or solid, and made ground.
  void SetPervent(bool Action, bool IsTrigger, bool Mask);

 private:
  Routine Run();
  Routine ShootStart();
  Routine Grace();
  MainCamera* camera() const;
};

}  // namespace wf
