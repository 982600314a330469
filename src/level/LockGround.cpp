/*
 * Works in two touches of the player: the first raises the walls, a later one wakes the dragon if
 * UseDragon is set. Each touch switches off one of the object's box colliders.
 */
#include "src/level/LockGround.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace wf {

void LockGround::start() { box = getComponent<BoxCollider>(); }

void LockGround::onTriggerEnter(Collider& other) {
  // The player has two colliders; without the check on playerTouches_, the second could pass for
  // the later touch and wake the dragon at once.
  if (!other.gameObject().compareTag("Player") || !playerTouches_.enter(other)) return;
  const std::vector<BoxCollider*> boxes = gameObject().getComponents<BoxCollider>();
  if (!IsLock) {
    IsLock = true;
    // The first touch uses up box 0 and the waking touch box 1, so the order of the boxes on the
    // object matters.
    if (!boxes.empty()) boxes[0]->setEnabled(false);
    for (GameObject* wall : gameObject().children()) wall->setActive(true);
    if (auto* source = getComponent<AudioSource>(); source && slam) source->play(slam);
    return;
  }
  if (!UseDragon) return;
  if (boxes.size() > 1) boxes[1]->setEnabled(false);
  if (GameObject* dragon = world().find("Red Dragon"))
    if (auto* ani = dragon->getComponent<Animator>()) ani->play("Idlea");
}

void LockGround::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player")) playerTouches_.exit(other);
}

}  // namespace wf

using wf::LockGround;

WF_COMPONENT(LockGround) { WF_FIELDS(UseDragon, IsLock, slam); }
