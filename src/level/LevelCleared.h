#pragma once
// The level-cleared panel's three choices: home, replay, next level. Each
// starts the closing animation, which calls OnClose twice: the first call
// only counts, the second hides the panel and carries out the choice. After
// the last level this build holds, next only says that more are coming.
#include "engine/scene/Component.h"

namespace wf {

class Animator;

class LevelCleared : public Component {
 public:
  int Count = 0;
  bool Home = false;
  bool Reload = false;
  bool NextLevel = false;
  Ref<Animator> ani;
  Ref<GameObject> Coming;  // the line that says more levels are coming

  void start() override;

  void OnHome();
  void OnReload();
  void OnNextLevel();
  void OnClose();

 private:
  void choose(bool& flag);
  bool nextLevelHeld();
  Routine HideComing();
  RoutineHandle hideComing_;
};

}  // namespace wf
