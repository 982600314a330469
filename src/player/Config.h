#pragma once
// Placed once in every level: builds the roster of playable characters,
// spawns the selected one at the start point "sp0" and makes the "Temp"
// object that holds enemy shots.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Config : public Component {
 public:
  std::vector<TemplateRef> Character;
  bool Active = true;
  bool IsFly = false;

  void awake() override;

  // The roster is the editor's characters followed by the four bought ones;
  // this is its entry `index`, loaded now (only the chosen fighter is read at
  // a level's load). Null when out of the roster or when it does not load.
  const Template* character(int index) const;
  static constexpr const char* kResourceCharacters[] = {"Ravon Black", "Zalvo", "Tembrix", "Azur Zalvo"};
};

}  // namespace wf
