/*
 * Is idle until the player enters, then checks each frame whether a listed enemy is left. When
 * none is, it opens the portal and removes the boss object and itself.
 */
#include "src/level/PlayerCheck.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/bosses/CallHole.h"

namespace wf {

void PlayerCheck::onTriggerEnter(Collider& other) {
  if (IsActive || !other.gameObject().compareTag("Player")) return;
  IsActive = true;
  if (obj) obj->setActive(true);
}

void PlayerCheck::update() {
  // Once the arena is being removed, a further update must not open a second portal.
  if (!IsActive || gameObject().removing()) return;
  // A removed enemy reads as none; an empty list is cleared at once.
  if (std::any_of(CheckObjs.begin(), CheckObjs.end(), [](const Ref<GameObject>& e) { return bool(e); })) return;
  if (auto* hole = gameObject().getComponent<CallHole>()) hole->InstanceHole();
  if (GameObject* boss = world().find("Boss")) world().destroy(boss);
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::PlayerCheck;

WF_COMPONENT(PlayerCheck) { WF_FIELDS(obj, CheckObjs, IsActive); }
