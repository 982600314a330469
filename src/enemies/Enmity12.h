#pragma once
// A row of segments that its animation switches on one after another (or all
// off at once), together with a bridge object.
#include "engine/scene/Component.h"

namespace wf {

class Enmity12 : public Component {
 public:
  Ref<GameObject> skill;  // the segments are its children, in order
  Ref<GameObject> bridge;

  // Animation event: any index but 0 switches the row on, 0 off.
  void OnAttack(int index);

 private:
  Routine SwitchRow(bool on);
  RoutineHandle row_;
};

}  // namespace wf
