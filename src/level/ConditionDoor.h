#pragma once
// Doors that break once every listed enemy has died, with a counter of the
// enemies defeated out of all listed. The break is heard only by a player
// inside the door's trigger area.
#include <vector>

#include "engine/scene/Component.h"
#include "src/core/Signal.h"

namespace wf {

class UIText;

class ConditionDoor : public Component {
 public:
  std::vector<Ref<GameObject>> Enemys;  // to defeat
  std::vector<Ref<GameObject>> list;    // still alive
  Ref<GameObject> doors;                // the child "doors": each child a door
  Ref<UIText> text;                     // the counter, first child of "info kills"
  int CountEnemys = 0;
  bool IsComplete = false;
  bool CheckDoor = false;  // the doors were told to break
  bool IsPlayer = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void count(const GameObject* enemy);
  void show();
  std::vector<Subscription> listening_;
  int playerColliders_ = 0;  // the player has two colliders
};

}  // namespace wf
