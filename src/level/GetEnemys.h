#pragma once
// Gathers the fighters of a scripted encounter: the grandchildren of its
// group `BQ` (the group holds its waves, each wave its enemies), leaving out
// the ones that are not counted: spiders, fire, the beetle boss and the alien
// eggs, whatever the case of their names.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace wf {

class GetEnemys : public Component {
 public:
  Ref<GameObject> BQ;
  std::vector<Ref<GameObject>> list;

  void awake() override;

  static bool Counted(const std::string& name);
};

}  // namespace wf
