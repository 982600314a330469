/*
 * Opens a set of doors once the listed enemies are dead. Start subscribes to the deaths, and every
 * counted one shortens List and refreshes the label. When List is empty, HandleDoor shows the
 * doors breaking while the player is held and cannot lose health.
 */
#include "src/level/nn_still.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/enemies/EnemyKit.h"
#include "src/level/DoorPiece.h"
#include "src/level/Reveal.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"

namespace wf {

void nn_still::start() {
  PlayerTarget player = PlayerTarget::find(world());
  Player = player.object;
  ctl = player.controller;
  hm = player.health;
  if (GameObject* info = gameObject().findChild("info"))
    if (GameObject* label = info->child(0)) text = label->getComponent<UIText>();
  List.clear();
  for (const Ref<GameObject>& enemy : objs) {
    if (!enemy) continue;
    Subscription death = onDeath(*enemy, [this](const Death& d) { count(d.owner); });
    if (!death) continue;  // nothing that can die counts as defeated
    List.push_back(enemy);
    listening_.push_back(std::move(death));
  }
  show();
  // With nobody to wait for, no death will ever call count(), so the doors are opened from here.
  if (List.empty()) startRoutine(HandleDoor());
}

void nn_still::count(const GameObject& enemy) {
  auto at = std::find_if(List.begin(), List.end(),
                         [&](const Ref<GameObject>& e) { return e.get() == &enemy || (e && enemy.isChildOf(e.get())); });
  // An enemy already struck off is not found again, so a repeated report can't start the doors
  // twice.
  if (at == List.end()) return;
  List.erase(at);
  show();
  if (List.empty()) startRoutine(HandleDoor());
}

void nn_still::show() {
  // Counts against the full list: 5 entries with 2 still in List read "3/5". Empty entries and
  // those that can't die were never added to List, so they show as done from the start.
  if (text) text->text = std::to_string(objs.size() - List.size()) + "/" + std::to_string(objs.size());
}

Routine nn_still::HandleDoor() {
  GameObject* doors = gameObject().findChild("Doors");
  MainCamera* camera = findMainCamera(world());
  if (doors) holdCamera(camera, doors->position());
  // The view is away from the player for 1.5 s in all; the locks keep her from walking or being
  // hurt unseen, and are lifted as the camera is released.
  if (hm) hm->lockHealth = true;
  if (ctl) ctl->LockX = true;
  co_await wait(1);
  if (doors) {
    breakDoors(*doors);
    playDoorBreak(world());
  }
  co_await wait(0.5f);
  if (hm) hm->lockHealth = false;
  if (ctl) ctl->LockX = false;
  releaseCamera(camera);
}

}  // namespace wf

using wf::nn_still;

WF_COMPONENT(nn_still) {
  WF_FIELDS(objs, List, text, Player, ctl, hm);
  WF_METHODS(HandleDoor);
}
