/*
 * Counts down a fixed set of targets: update() drops each reference that has gone empty from list
 * and raises Count. Once list is empty, IsComplete lets HandleDoor() start a single time; it shows
 * the doors opening with the player held, then plays "Dead". OnDestroyParent() leaves the orb.
 */
#include "src/bosses/NPClv9.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/level/GetEnemys.h"

namespace wf {

void NPClv9::start() {
  text = counterText(gameObject(), "info");
  anim = getComponent<Animator>();
  hold_ = ChallengeHold::find(world());
  if (enemys.empty())
    if (auto* gathered = getComponent<GetEnemys>()) enemys = gathered->list;
  // Kills are taken out of this copy, so enemys keeps the full set that Total was read from.
  list = enemys;
  Total = int(enemys.size());
  showCount(text, Count, Total);
}

void NPClv9::update() {
  for (size_t i = 0; i < list.size();) {
    if (list[i]) {
      ++i;
      continue;
    }
    list.erase(list.begin() + long(i));
    showCount(text, ++Count, Total);
  }
  // With no targets at all, list is empty from the start and the challenge completes on the first
  // update.
  if (list.empty() && !IsComplete) {
    IsComplete = true;
    startRoutine(HandleDoor());
  }
}

Routine NPClv9::HandleDoor() {
  hold_.camera(true, CameraPosition);
  if (LockPlayerX) hold_.lockPlayer(true);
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

void NPClv9::LockRigidbodyPlayer(bool Islock) { bodyLock_.lock(hold_.rig, Islock); }

void NPClv9::OnDestroyParent() { leaveOrbAndEnd(gameObject(), Wishorb.get()); }

}  // namespace wf

using wf::NPClv9;

WF_COMPONENT(NPClv9) {
  WF_FIELDS(Count, Total, enemys, CameraPosition, LockPlayerX, Wishorb, IsComplete);
  WF_METHODS(LockRigidbodyPlayer, OnDestroyParent);
}
