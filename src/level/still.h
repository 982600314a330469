#pragma once
// A two-wave survival arena. Each wave needs a number of kills while every
// fallen enemy is replaced after a short wait; a finished wave shows the
// camera what it opened.
//
// The arena's children: 0 the counter panel (its child 0's child 0 the text,
// its child 1 the picture of the wave's enemy); 1 what the waves reveal (a
// child each); the last two the spawn areas of wave 2 and wave 1, each
// reaching from its first child's x to its own x at its own height.
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/Signal.h"

namespace wf {

class HealthManager;
class MainCamera;
class UIText;

class still : public Component {
 public:
  std::vector<Ref<GameObject>> enmitys1, enmitys2;  // the enemy slots of each wave
  std::vector<int> totals;                         // kills needed in wave 1 and wave 2
  TemplateRef robot, Frog;                         // respawned in wave 1, in wave 2
  Sprite frog;                                     // the wave-2 picture
  int Step = 1;                                    // the wave; 3: finished
  int CountDead = 0;
  bool IsCreate = false;    // a respawn is pending
  bool IsComplete = false;  // the wave's kills are reached
  Ref<UIText> total;
  Ref<HealthManager> hm;
  Ref<MainCamera> mc;

  void start() override;
  void update() override;
  void onDisable() override;
  Routine showBoxs();

 private:
  struct Slot {
    bool fallen = false;
    Subscription death;
  };
  std::vector<Ref<GameObject>>& slots(int wave) { return wave == 1 ? enmitys1 : enmitys2; }
  std::vector<Slot>& marks(int wave) { return wave == 1 ? marks1_ : marks2_; }
  int wave() const { return Step == 1 ? 1 : 2; }
  void watch(int wave, size_t slot);
  void counted(size_t slot);
  void fillEmpty(int wave);
  void spawnInto(size_t slot, int wave);
  Routine CreateEnmity(size_t slot, int wave, float delay);
  void show();
  std::vector<Slot> marks1_, marks2_;
};

}  // namespace wf
