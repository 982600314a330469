/*
 * Springs a trap room once, when the player enters, by waking its parts and tagging the parent,
 * then removes the trigger.
 */
#include "src/level/CheckPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace wf {

void CheckPlayer::onTriggerEnter(Collider& other) {
  if (sprung_ || !other.gameObject().compareTag("Player")) return;
  sprung_ = true;
  if (GameObject* room = gameObject().parent()) {
    // A room may lack either part; the other still wakes.
    for (const char* part : {"Boxs", "Lazes"})
      if (GameObject* found = room->findChild(part)) found->setActive(true);
    room->setTag("Enemys");
  }
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::CheckPlayer;

WF_COMPONENT(CheckPlayer) {}
