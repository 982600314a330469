#pragma once
// The level-cleared panel's three choices: home, replay, next level. Each
// starts the closing animation, which calls OnClose twice: the first call
// only counts, the second hides the panel and carries out the choice.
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

  void start() override;

  void OnHome();
  void OnReload();
  void OnNextLevel();
  void OnClose();

 private:
  void choose(bool& flag);
};

}  // namespace wf
