#pragma once
// The tentacle lurker: it hangs above its zone and cannot be hurt while it is
// off the ground. While the player is over the zone, tentacles rise in threes
// (one under the player); each one that dies lowers the lurker a step, until
// it sits on the ground and can be fought.
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace wf {

class EnmitysHealth;
class HealthManager;

class Enmity8 : public Component {
 public:
  Ref<GameObject> ground;  // the zone: from its x, as wide as its box collider
  TemplateRef tentacles;
  float time = 0.5f;
  Ref<GameObject> Player;
  bool IsAttack = false;
  bool IsNewPos = true;
  Ref<GameObject> bottom;
  LayerMask mask_ground;
  Ref<EnmitysHealth> eh;
  float sizeX = 0, startX = 0;

  void start() override;
  void update() override;
  // A rise cut short by a region switching the lurker off starts afresh.
  void onDisable() override { IsAttack = false; }

  // The player stands over the zone (and the zone's reach is read again).
  bool CalculaterPos();
  bool IsGround() const;
  // One step down, while it has not reached the ground.
  void NewPos();
  // A random x in the zone for a tentacle to rise at.
  float RandomPos() const;

 private:
  Routine Rise();
};

// A tentacle: each arming by its animation lands one hit on a player inside it.
class ojbE8 : public Component {
 public:
  bool IsDame = false;
  int dame = 5;
  Ref<Enmity8> minion;

  void onTriggerStay(Collider& other) override;

  // Animation events.
  void HandleDame();
  void dDestroy();
  void Dead();
};

}  // namespace wf
