#pragma once
// A counter of listed enemies; when all have died the camera turns to the
// child "Doors" and shows them breaking while the player is held still.
#include <vector>

#include "engine/scene/Component.h"
#include "src/core/Signal.h"

namespace wf {

class Controller;
class HealthManager;
class UIText;

class nn_still : public Component {
 public:
  std::vector<Ref<GameObject>> objs;  // to defeat
  std::vector<Ref<GameObject>> List;  // still alive
  Ref<UIText> text;                   // the first child of "info"
  Ref<GameObject> Player;
  Ref<Controller> ctl;
  Ref<HealthManager> hm;

  void start() override;
  Routine HandleDoor();

 private:
  void count(const GameObject& enemy);
  void show();
  std::vector<Subscription> listening_;
};

}  // namespace wf
