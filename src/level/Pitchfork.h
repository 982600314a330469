#pragma once
// On an enemy: its death either kills a linked boss or reveals an object.
#include "engine/scene/Component.h"

namespace wf {

class EnemysHealth;

class Pitchfork : public Component {
 public:
  bool IsBoss = false;
  Ref<EnemysHealth> Health;  // the linked boss's
  Ref<GameObject> obj;       // what its death reveals
  Ref<EnemysHealth> eh;
  bool IsDead = false;

  void onEnable() override;
  void update() override;

  // Animation event: removes the enemy.
  void DestroyThis();
};

}  // namespace wf
