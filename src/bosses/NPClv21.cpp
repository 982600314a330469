/*
 * Holds references to live frogs and, in update(), takes each one that has gone empty as a kill,
 * raising Current and refilling the same slot from Frog. Reaching Total removes the rest and
 * starts HandleDoor(), which holds camera and player, opens the doors, releases both and plays
 * "Dead". OnDestroyParent() then leaves the orb.
 */
#include "src/bosses/NPClv21.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"

namespace wf {

void NPClv21::start() {
  info = counterText(gameObject(), "info");
  anim = getComponent<Animator>();
  hold_ = ChallengeHold::find(world());
  if (GameObject* parent = gameObject().parent()) {
    Left = parent->findChild("Left");
    Right = parent->findChild("Right");
  }
  ListFrogs = Frogs;
  showCount(info, Current, Total);
}

void NPClv21::update() {
  if (IsComplete) return;
  for (size_t i = 0; i < ListFrogs.size();) {
    if (ListFrogs[i]) {
      ++i;
      continue;
    }
    showCount(info, ++Current, Total);
    ListFrogs.erase(ListFrogs.begin() + long(i));
    if (Current >= Total) {
      IsComplete = true;
      startRoutine(HandleDoor());
    }
    if (IsComplete) {
      // IsComplete is already set, so update() returns at once from now on and the frogs removed
      // here are not counted as kills.
      for (const Ref<GameObject>& frog : ListFrogs)
        if (frog) world().destroy(frog.get());
      ListFrogs.clear();
      return;
    }
    // One comes back for each that went.
    if (const Template* frog = Frog.get()) {
      // Without Left the span starts at the character's own x, and without Right it shrinks to a
      // single point. The min and max below let the two markers stand either way round.
      const float a = Left ? Left->position().x : gameObject().position().x;
      const float b = Right ? Right->position().x : a;
      const Vec2 at{Random::range(std::min(a, b), std::max(a, b)), gameObject().position().y};
      ListFrogs.emplace(ListFrogs.begin() + long(i), world().spawn(*frog, at));
      ++i;
    }
  }
}

Routine NPClv21::HandleDoor() {
  hold_.camera(true, CameraPosition);
  hold_.lockPlayer(true);
  LockRigidbodyPlayer(true);
  co_await wait(1);
  GameObject* parent = gameObject().parent();
  openDoors(parent ? parent->findChild("Doors") : nullptr);
  co_await wait(0.5f);
  hold_.camera(false, {});
  hold_.lockPlayer(false);
  LockRigidbodyPlayer(false);
  if (anim) anim->play("Dead");
}

void NPClv21::LockRigidbodyPlayer(bool Islock) { bodyLock_.lock(hold_.rig, Islock); }

void NPClv21::OnDestroyParent() { leaveOrbAndEnd(gameObject(), Wishorb.get()); }

}  // namespace wf

using wf::NPClv21;

WF_COMPONENT(NPClv21) {
  WF_FIELDS(Frogs, Frog, Total, Current, CameraPosition, Wishorb, IsComplete);
  WF_METHODS(LockRigidbodyPlayer, OnDestroyParent);
}
