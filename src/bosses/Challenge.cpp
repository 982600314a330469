/*
 * Gives kill-count challenges their common steps: finding and writing the counter, holding player
 * and camera, opening the doors and ending the encounter. Callers look up a ChallengeHold once and
 * use it for both the lock and the release; missing objects are skipped, so a scene may lack some
 * of them.
 */
#include "src/bosses/Challenge.h"

#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemyKit.h"
#include "src/level/DoorPiece.h"
#include "src/level/Reveal.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"

namespace wf {

UIText* counterText(GameObject& character, const char* board) {
  GameObject* parent = character.parent();
  GameObject* info = parent ? parent->findChild(board) : nullptr;
  GameObject* text = info ? info->findChild("Text") : nullptr;
  return text ? text->getComponentInChildren<UIText>(true) : nullptr;
}

void showCount(UIText* text, int done, int total) {
  if (text) text->text = std::to_string(done) + "/" + std::to_string(total);
}

ChallengeHold ChallengeHold::find(World& world) {
  ChallengeHold hold;
  const PlayerTarget player = PlayerTarget::find(world);
  hold.ctl = player.controller;
  hold.hm = player.health;
  if (player.object) hold.rig = player.object->getComponent<Body>();
  hold.mc = findMainCamera(world);
  return hold;
}

void ChallengeHold::camera(bool held, Vec2 sight) const {
  if (held) holdCamera(mc, sight);
  else releaseCamera(mc);
}

void ChallengeHold::lockPlayer(bool locked) const {
  if (hm) hm->lockHealth = locked;
  if (ctl) ctl->LockX = locked;
}

void BodyLock::lock(Body* body, bool locked) {
  if (!body) return;
  if (locked) {
    // Only the first lock records the constraints. A second one would otherwise save FreezeAll as
    // the state to return to, and the body would stay frozen.
    if (!remembered_) {
      before_ = body->constraints();
      remembered_ = true;
    }
    body->setConstraints(Constraints::FreezeAll);
  } else if (remembered_) {
    body->setConstraints(before_);
  } else {
    // Freed without ever being locked: nothing is remembered, so only rotation is frozen on top of
    // what the body has.
    body->setConstraints(body->constraints() | Constraints::FreezeRotation);
  }
}

void openDoors(GameObject* doors) {
  if (!doors) return;
  bool stone = false;
  // One stone piece among the children is enough to treat the whole set as stone.
  for (GameObject* door : doors->children()) stone = stone || door->getComponent<DoorPiece>();
  if (stone) {
    breakDoors(*doors);
    playDoorBreak(doors->world());
  } else {
    doors->setActive(false);
  }
}

void leaveOrbAndEnd(GameObject& character, const Template* orb) {
  World& world = character.world();
  if (orb) world.spawn(*orb, character.position());  // with the template's own rotation
  // A character without a parent is removed alone.
  world.destroy(character.parent() ? character.parent() : &character);
}

}  // namespace wf
