#pragma once
// The on-screen direction pad's picture: at rest, or with the held
// direction lit (A before D before W before S), and hidden whenever the pause
// button's icon is. Up and down are for flying: in a level on foot the pad
// is a bar of left and right only.
#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class UIImage;

class DPad : public Component {
 public:
  Sprite Default, Left, Right, Top, Bottom;
  Sprite Bar, BarLeft, BarRight;  // the pad of levels on foot
  bool UpDown = true;  // set at the start from the level's Config
  Ref<UIImage> UI;
  Ref<Animator> anim;
  Ref<UIImage> child;  // the icon of "Pause-Button"
  bool IsDefault = false;
  int index = 0;  // 0 rest, 1 left, 2 right, 3 up, 4 down

  void start() override;
  void update() override;
  // Shows `sprite` for direction `number`; the pad sinks back at rest and
  // lifts while a direction is held.
  void SetImage(const Sprite& sprite, int number, bool rest);
};

}  // namespace wf
