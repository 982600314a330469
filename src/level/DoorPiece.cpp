/*
 * Breaks stone doors in two stages: breakDoors switches on the animators of a group, and Crumble
 * later swaps each door for its rubble. The sound is separate, so that callers decide whether it
 * is heard.
 */
#include "src/level/DoorPiece.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
// The channel the doors break on, clear of hits and pickups.
constexpr int kDoorChannel = 3;
}  // namespace

void DoorPiece::Crumble() {
  // A repeated call must not spawn the rubble twice.
  if (gameObject().removing()) return;
  if (const Template* stones = rubble.get()) world().spawn(*stones, gameObject().position());
  world().destroy(&gameObject());
}

int breakDoors(GameObject& group) {
  int told = 0;
  for (GameObject* door : group.children()) {
    if (auto* animator = door->getComponent<Animator>()) animator->setEnabled(true);
    // Counts children, with or without an animator; ConditionDoor plays the sound that many times.
    ++told;
  }
  return told;
}

void playDoorBreak(World& world) {
  static const AudioClip clip = AudioClip::named("door");
  if (SoundEffects* sounds = SoundEffects::find(world)) sounds->PlaySound(0, kDoorChannel, clip);
}

}  // namespace wf

using wf::DoorPiece;

WF_COMPONENT(DoorPiece) {
  WF_FIELDS(rubble);
  WF_METHODS(Crumble);
}
