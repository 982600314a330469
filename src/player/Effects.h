#pragma once
// Fires a skill several times in a row from the player's hand: sits on a
// skill template, hangs itself on the player, shoots `Total` times and goes.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Controller;

class Effects : public Component {
 public:
  float TimeCreate = 0.2f;  // seconds between shots
  int Total = 5;            // number of shots
  TemplateRef effect;       // fired each time
  float WaitTime = 0;       // delay before the first shot

  Ref<Controller> ctl;

  void start() override;
  Routine StartCreate();
};

}  // namespace wf
