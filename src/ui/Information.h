#pragma once
// The level's HUD "Information": coins and level time, the back key that
// pauses, the lose menu's revival video.
#include <string>

#include "engine/scene/Component.h"

namespace wf {

class Animator;
class UIText;

class Information : public Component {
 public:
  Ref<UIText> TCoins;
  Ref<GameObject> PauseMenu, loseMenu, ctf, ICoins;
  Ref<Animator> iCoinsAnimator;
  bool IsCountTime = true;
  int MyTime = 0;
  std::string defTCoins;

  void start() override;
  void update() override;

  // Adds to the stored purse and shows the total.
  void UpdataCoins(int Number);
  // The level time "mm:ss"; stops the timer.
  std::string GetTime();
  void ShowVideoADS();

 private:
  Routine CountTime();
};

// The pause menu: sound switch, resume, restart, exit.
class Menus : public Component {
 public:
  Ref<GameObject> ctf;
  Ref<UIText> Tsound;

  void start() override;
  void MySound(int set);
  void GetSound() { MySound(0); }
  void SetSound() { MySound(1); }
  void Resume();
  void Restart();
  void Exit();
};

}  // namespace wf
