/*
 * Tracks a challenge by comparing the number of children under Frogs with the number last seen and
 * raising the counter when it differs. At zero update() plays "Dead"; OnDestroyParent(), exposed
 * by name, starts the door sequence, which works through the hold_ that start() found.
 */
#include "src/bosses/NPClv15.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"

namespace wf {

void NPClv15::start() {
  text = counterText(gameObject(), "info");
  anim = getComponent<Animator>();
  hold_ = ChallengeHold::find(world());
  if (GameObject* parent = gameObject().parent()) Frogs = parent->findChild("Frogs");
  Doors = world().find("Doors");
  Total = Count = Frogs ? int(Frogs->children().size()) : 0;
  showCount(text, Current, Total);
}

void NPClv15::update() {
  const int left = Frogs ? int(Frogs->children().size()) : 0;
  // Count follows the real number while Current rises by one: if two of five frogs go in one
  // frame, Count becomes 3 and Current 1.
  if (left == Count || Current == Total || IsComplete) return;
  // One a frame, however many went in it.
  Count = left;
  ++Current;
  if (left == 0) {
    IsComplete = true;
    if (anim) anim->play("Dead");
  }
  showCount(text, Current, Total);
}

void NPClv15::LockPlayer(bool set) { hold_.lockPlayer(set); }

void NPClv15::OnDestroyParent() { startRoutine(HandleDoor()); }

Routine NPClv15::HandleDoor() {
  hold_.camera(true, CameraPosition);
  LockPlayer(true);
  co_await wait(1);
  openDoors(Doors);
  co_await wait(0.5f);
  hold_.camera(false, {});
  LockPlayer(false);
  leaveOrbAndEnd(gameObject(), Wishorb.get());
}

}  // namespace wf

using wf::NPClv15;

WF_COMPONENT(NPClv15) {
  WF_FIELDS(Current, Total, Count, CameraPosition, Wishorb, IsComplete);
  WF_METHODS(LockPlayer, OnDestroyParent);
}
