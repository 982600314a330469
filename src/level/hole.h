#pragma once
// The level's exit portal: touched by the player it rates the level with
// stars (the hearts left), unlocks the next level and shows the
// level-cleared panel; the panel's next-level choice runs its loading
// sequence, which offers an interstitial and loads `scene`.
#include <string>

#include "engine/scene/Component.h"

namespace wf {

class ADS;

class hole : public Component {
 public:
  std::string scene;
  Ref<GameObject> Load, Tload, LevelCleared, ctf, obj;
  Ref<ADS> ads;
  bool IsShow = false;
  Ref<GameObject> panel;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  void ShowUILevelCleared();
  Routine load();
  void loadLevel();
};

}  // namespace wf
