/*
 * Waits for a set of enemies to die, then breaks a group of doors. start lists the enemies still
 * to die and subscribes to their deaths; count takes one off the list per death and refreshes the
 * label. update polls that list: once it is empty it breaks the doors, and when the door objects
 * are gone it removes the whole object.
 */
#include "src/level/ConditionDoor.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/enemies/EnemyKit.h"
#include "src/level/DoorPiece.h"

namespace wf {

void ConditionDoor::start() {
  doors = gameObject().findChild("doors");
  if (GameObject* info = gameObject().findChild("info kills"))
    if (GameObject* label = info->child(0)) text = label->getComponent<UIText>();
  list.clear();
  for (const Ref<GameObject>& enemy : Enemys) {
    if (!enemy) continue;  // gone before the door started
    Subscription death = onDeath(*enemy, [this](const Death& d) { count(&d.owner); });
    if (!death) continue;  // nothing that can die: nothing to wait for
    list.push_back(enemy);
    listening_.push_back(std::move(death));
  }
  // Enemies skipped above count as defeated from the start: with 5 listed and 2 skipped, list
  // holds 3 and the label opens at 2/5.
  CountEnemys = int(Enemys.size() - list.size());
  show();
}

void ConditionDoor::count(const GameObject* enemy) {
  auto at = std::find_if(list.begin(), list.end(), [&](const Ref<GameObject>& e) {
    // A boss dies through its child's health.
    return e.get() == enemy || (enemy && e && enemy->isChildOf(e.get()));
  });
  // A death with no entry left, such as a second one for the same enemy, must not raise the
  // counter.
  if (at == list.end()) return;
  list.erase(at);
  ++CountEnemys;
  show();
}

void ConditionDoor::show() {
  if (text) text->text = std::to_string(CountEnemys) + "/" + std::to_string(Enemys.size());
}

void ConditionDoor::update() {
  // A list that was empty from the start breaks the doors at the first update.
  if (list.empty() && !IsComplete) {
    IsComplete = true;
    if (doors) {
      const int told = breakDoors(*doors);
      CheckDoor = true;
      if (IsPlayer)
        for (int i = 0; i < told; ++i) playDoorBreak(world());
    }
  }
  if (CheckDoor && doors && doors->childCount() == 0 && !gameObject().removing()) world().destroy(&gameObject());
}

void ConditionDoor::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  ++playerColliders_;
  IsPlayer = true;
}

void ConditionDoor::onTriggerExit(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  // The count keeps the player inside until both colliders have left: 2, then 1 (still inside),
  // then 0. The floor of 0 absorbs an exit with no counted entry.
  playerColliders_ = std::max(0, playerColliders_ - 1);
  IsPlayer = playerColliders_ > 0;
}

}  // namespace wf

using wf::ConditionDoor;

WF_COMPONENT(ConditionDoor) { WF_FIELDS(Enemys, list, doors, text, CountEnemys, IsComplete, CheckDoor, IsPlayer); }
