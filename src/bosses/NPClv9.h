#pragma once
// The fixed-list challenge: kill every enemy of its list while the counter by
// the character shows how many have fallen; then the camera turns to the
// parent's "Doors" while the player is held, the doors open, and the
// character goes and leaves an orb.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"
#include "src/bosses/Challenge.h"

namespace wf {

class Animator;
class UIText;

class NPClv9 : public Component {
 public:
  Ref<UIText> text;
  Ref<Animator> anim;
  int Count = 0;
  int Total = 0;
  // The targets: set in the data, or gathered by a GetEnemys beside it.
  std::vector<Ref<GameObject>> enemys;
  std::vector<Ref<GameObject>> list;  // still alive
  Vec2 CameraPosition{55.8f, -14.79f};
  // Also keep the player from running and from harm while the camera is held.
  bool LockPlayerX = true;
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
