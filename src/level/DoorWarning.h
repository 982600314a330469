#pragma once
// On a guarding enemy: its death breaks the doors of its child "doors". The
// doors stand where the level put them, whether the guard walks or not.
#include "engine/scene/Component.h"
#include "src/core/Signal.h"

namespace wf {

class EnemysHealth;

class DoorWarning : public Component {
 public:
  Ref<EnemysHealth> eh;
  bool IsDead = false;  // the doors have been broken

  void start() override;

 private:
  void breakAll();
  Ref<GameObject> doors_;
  Subscription listening_;
};

}  // namespace wf
