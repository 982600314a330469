#pragma once
// Shows an object (a key, a way on) when the enemy it sits on dies; the enemy
// itself plays out its death as ever.
#include "engine/scene/Component.h"
#include "src/core/Signal.h"

namespace wf {

class EnmitysHealth;

class CreateObject : public Component {
 public:
  Ref<GameObject> obj;
  Ref<EnmitysHealth> eh;

  void start() override;

 private:
  void show();
  Subscription death_;
};

}  // namespace wf
