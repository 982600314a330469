#pragma once
// A line of help on the HUD's "Hint" for the first seconds of a level: what
// the level asks of the player, told once as it starts.
#include <string>

#include "engine/scene/Component.h"

namespace wf {

class GoalHint : public Component {
 public:
  std::string Text;
  float Seconds = 4;

  void start() override;

 private:
  Routine HideLater(GameObject* hint);
};

}  // namespace wf
