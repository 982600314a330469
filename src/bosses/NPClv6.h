#pragma once
// The boxed challenge: ten enemies stay alive in a walled box, each one
// killed replaced at a random point of it, until twenty have fallen; then
// the six of the second step; the counter by the character shows the step's
// kills. When the second step is won the character goes and leaves an orb.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Animator;
class UIText;

class NPClv6 : public Component {
 public:
  static constexpr int kStep1 = 20, kStep2 = 6, kAlive = 10;

  Ref<Animator> anim;
  Ref<GameObject> image1, image2;  // "Info/Image (1)" and "Info/Image (2)": each step's enemy
  Ref<UIText> text;
  Ref<GameObject> Left, Right, Top, Bottom;  // the box's walls
  TemplateRef Enemy;                        // step 1's
  TemplateRef Wishorb;
  std::vector<Ref<GameObject>> Enemys;  // alive, counted when gone
  Ref<GameObject> Step2;
  int Total = kStep1;
  int Current = 0;
  float LeftX = 0, RightX = 0, TopY = 0, BottomY = 0;
  bool IsStep2 = false;
  bool IsComplete = false;

  void start() override;
  void update() override;

  // End of the character's "Dead" animation.
  void OnDestroyParent();

 private:
  void spawnEnemy();
  void beginStep2();
  void show();
};

}  // namespace wf
