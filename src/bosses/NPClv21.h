#pragma once
// The respawning-frog challenge: as many frogs as at the start stay alive,
// each one killed replaced at a random x between the parent's "Left" and
// "Right", until `Total` have fallen; then the camera turns to the parent's
// "Doors" while the player is held, they open, and the character goes and
// leaves an orb.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"
#include "src/bosses/Challenge.h"

namespace wf {

class Animator;
class UIText;

class NPClv21 : public Component {
 public:
  Ref<UIText> info;
  Ref<Animator> anim;
  std::vector<Ref<GameObject>> Frogs;  // those at the start
  TemplateRef Frog;
  std::vector<Ref<GameObject>> ListFrogs;  // alive
  int Total = 0;
  int Current = 0;
  Vec2 CameraPosition;
  Ref<GameObject> Left, Right;  // the parent's: the span they come back in
  TemplateRef Wishorb;
  bool IsComplete = false;

  void start() override;
  void update() override;

  void LockRigidbodyPlayer(bool Islock);
  // End of the character's "Dead" animation.
  void OnDestroyParent();

 private:
  Routine HandleDoor();
  ChallengeHold hold_;
  BodyLock bodyLock_;
};

}  // namespace wf
