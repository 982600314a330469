#pragma once
// The frog challenge: kill every frog of the parent's "Frogs"; the counter
// by the character goes up once in each frame in which their number fell.
// When none are left the character goes; its end turns the camera to the
// scene's "Doors" while the player is held, opens them and leaves an orb.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"
#include "src/bosses/Challenge.h"

namespace wf {

class Animator;
class UIText;

class NPClv15 : public Component {
 public:
  Ref<UIText> text;
  Ref<Animator> anim;
  Ref<GameObject> Frogs;
  Ref<GameObject> Doors;  // the scene's "Doors"
  int Current = 0, Total = 0, Count = 0;
  // Where the camera looks while the doors open: the level's own place of them.
  Vec2 CameraPosition{73, -15.5f};
  TemplateRef Wishorb;
  bool IsComplete = false;

  void start() override;
  void update() override;

  void LockPlayer(bool set);
  // End of the character's "Dead" animation: the doors, then the orb.
  void OnDestroyParent();

 private:
  Routine HandleDoor();
  ChallengeHold hold_;
};

}  // namespace wf
