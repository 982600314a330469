#pragma once
// The level's HUD "Information": coins and level time, the back key that
// pauses, the lose menu's revival video. Other components find its children
// by name: "THeart", "IHeart", "TWishorb", "IWishorb", "Lose Menu" with its
// "Continue", "Load" and "Tload", and the level-cleared panel, its last child.
#include <string>

#include "engine/scene/Component.h"

namespace wf {

class Animator;
class UIImage;
class UIText;

class Information : public Component {
 public:
  Ref<UIText> TCoins;
  Ref<UIText> TTime;  // the running clock; may be empty
  Ref<GameObject> PauseMenu, loseMenu, ctf;
  Ref<UIImage> ICoins;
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
  std::string timeText() const;
  bool levelClearedShown() const;
};

}  // namespace wf
