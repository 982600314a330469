#pragma once
// The store panel of the menu scene: one card per fighter. An owned card
// selects its fighter for the levels; any other one offers a purchase for
// the price on its button, through the message box.
#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class UIText;

class Store : public Component {
 public:
  Ref<UIText> Coins;
  Sprite OwnedButton, BuyButton;
  // Card i stands for fighter i; its child 1 is the button, whose child 0 is
  // the text (the price while not owned) and child 1 the price marker.
  Ref<GameObject> Shop;
  Ref<GameObject> Warning;
  Ref<Animator> ani;
  int Count = 0;

  void start() override;
  void onEnable() override;

  void HanleClick(int index);
  void Close();
  // Called twice by the closing animation; the second call hides the panel.
  void ClosePage();
  // After a coin reward.
  void Buy();
  void UpdateTotalCoins();
  void StateCharacters();
  // 1 when fighter `index` is owned.
  int GetState(int index) const;

 private:
  GameObject* button(int index) const;
};

}  // namespace wf
