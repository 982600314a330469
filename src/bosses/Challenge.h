#pragma once
// What the kill-count challenges share: the counter by the character, the
// hold on the player while the camera shows the way opening, and the end, in
// which the character leaves an orb and its whole encounter goes.
#include <string>

#include "engine/physics/Body.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"

namespace wf {

class Animator;
class Controller;
class HealthManager;
class MainCamera;
struct Template;
class UIText;

// The text "Text" under the character's parent's child `board`.
UIText* counterText(GameObject& character, const char* board);
// "done/total", as 3/20.
void showCount(UIText* text, int done, int total);

// The player and the camera as a challenge holds and lets them go.
struct ChallengeHold {
  Ref<MainCamera> mc;
  Ref<Controller> ctl;
  Ref<HealthManager> hm;
  Ref<Body> rig;  // the player's body

  static ChallengeHold find(World& world);
  void camera(bool held, Vec2 sight) const;
  // Locks (or frees) the player's health and sideways run.
  void lockPlayer(bool locked) const;
};

// The player's body frozen for the hold, its own constraints remembered and
// given back after it.
class BodyLock {
 public:
  void lock(Body* body, bool locked);

 private:
  bool remembered_ = false;
  Constraints before_ = Constraints::None;
};

// The parent's child "Doors" taken out of the way: stone doors break, any
// other barrier is hidden.
void openDoors(GameObject* doors);

// The way opening once a challenge is won: the camera on `sight` and the
// player's body held (her health and run too when `lockRun`) for a second,
// the `doors` opened, half a second more, then all let go.
Routine showWayOpening(const ChallengeHold& hold, BodyLock& body, Vec2 sight, bool lockRun, GameObject* doors);

// The character's end: a copy of `orb` where it stands, and its parent (the
// whole encounter) removed.
void leaveOrbAndEnd(GameObject& character, const Template* orb);

}  // namespace wf
