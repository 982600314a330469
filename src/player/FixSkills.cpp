/*
 * Shifts an effect each frame by the change in the hand's x since the last frame, leaving its
 * height alone.
 */
#include "src/player/FixSkills.h"

#include "engine/scene/World.h"

namespace wf {

void FixSkills::start() {
  if (GameObject* player = world().find("Player")) playerRight = player->findChild("Right");
  if (playerRight) SnapX = playerRight->position().x;
  Child = gameObject().childCount();
}

void FixSkills::update() {
  if (!playerRight || Child == 0) return;
  float handX = playerRight->position().x;
  if (handX == SnapX) return;
  DistaceX = handX - SnapX;
  Vec2 p = gameObject().position();
  // Adding the difference keeps the effect's own offset: a hand going from 2 to 2.5 takes an
  // effect at 3 to 3.5.
  gameObject().setPosition({p.x + DistaceX, p.y});
  SnapX = handX;
}

}  // namespace wf

using wf::FixSkills;

WF_COMPONENT(FixSkills) {
  WF_FIELDS(playerRight, SnapX, DistaceX, Child);
}
