#pragma once
// Opens the level's exit portal when a goal is met (a boss dies, a group is
// cleared, the seventh orb is taken): spawns a copy of the portal template
// at a fixed spot and tells it which scene it leads to.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class CallHole : public Component {
 public:
  TemplateRef hole;
  std::string scene;
  Vec2 FixPosition;
  // Zero: where this object stands at the first spawn (kept from then on).
  Vec2 Position;

  void start() override;

  // The scene that portals spawned from now on lead to.
  void SetScene(const std::string& scene);
  // Spawns another portal at Position + FixPosition (nothing without a template).
  void InstanceHole();
};

}  // namespace wf
