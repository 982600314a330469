/*
 * Waits for the death signal of an enemy's health, then switches an object on and removes itself.
 */
#include "src/level/CreateObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "src/core/Hit.h"
#include "src/enemies/EnmitysHealth.h"

namespace wf {

void CreateObject::start() {
  if (!eh) eh = gameObject().getComponent<EnmitysHealth>();
  if (!eh) return;
  // Health already at zero is handled at once instead of waiting for a signal.
  if (eh->CurrentHealth <= 0) return show();
  death_ = eh->died.subscribe([this](const Death&) { show(); });
}

void CreateObject::show() {
  death_.reset();
  if (obj) obj->setActive(true);
  // Removes this component alone, not the enemy.
  world().destroy(this);
}

}  // namespace wf

using wf::CreateObject;

WF_COMPONENT(CreateObject) { WF_FIELDS(obj, eh); }
