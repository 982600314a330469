#pragma once
// Encounters that watch groups of bosses by counting the children of scene
// objects: any boss or enemy placed under them counts, and each removes its
// own object when it dies.
//
// Bosslv18: four waves in a closed arena. When the player walks in, its
// "Doors" shut and the waves "b1" to "b4" come one after another, each when
// the one before has no children left; after the fourth the portal placed in
// advance ("hole(Clone)") is released and the arena, doors and all, goes.
//
// BossMore: when none of the bosses under it is left, the arena's closure
// ("Lock Ground") goes, an orb drops (when it has one) and the exit portal
// opens through its CallHole.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Bosslv18 : public Component {
 public:
  Ref<GameObject> Doors;
  std::vector<Ref<GameObject>> bs;
  int CountStep = 0;
  bool IsPlayer = false;
  bool BSEnable = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
};

class BossMore : public Component {
 public:
  TemplateRef Wishorb;

  void update() override;
};

}  // namespace wf
