#pragma once
// A harmful area: while the player stays in it, health drains away in small steps.
#include "engine/scene/Component.h"
#include "src/core/PerObject.h"

namespace wf {

class HealthManager;

class Enmity9 : public Component {
 public:
  Ref<HealthManager> hm;
  bool IsPlayer = false;
  Vec2 FixPosition{0, 0};
  float TimeMinus = 0.1f;
  int minusHealth = 3;

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  // The drain ends with it; a player still inside when it comes back is met afresh.
  void onDisable() override;

 private:
  Routine Drain();
  RoutineHandle drain_;
  Touches playerTouches_;
};

}  // namespace wf
