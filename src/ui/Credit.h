#pragma once
// The credits panel: shown from the main menu, closed by its animation.
#include "engine/scene/Component.h"

namespace wf {

class Animator;

class Credit : public Component {
 public:
  Ref<GameObject> Menu;
  Ref<Animator> ani;
  int Count = 0;

  void ShowGUI();
  void CloseGUI();
  // Called twice by the closing animation; the second call hides the panel.
  void ClosePage();
};

}  // namespace wf
