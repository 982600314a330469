/*
 * Polls the health of whichever enemy component sits on the same object and spawns the orb when it
 * reads exactly 0. IsCreate then ends the polling.
 */
#include "src/level/ThemNgoc.h"

#include "engine/scene/World.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/PitFall.h"

namespace wf {

void ThemNgoc::start() {
  eh = getComponent<EnemysHealth>();
  emh = getComponent<EnmitysHealth>();
  Check = bool(eh);
}

void ThemNgoc::update() {
  if (IsCreate) return;
  // A missing health component reads as 1, so nothing drops.
  int health = Check ? (eh ? eh->CurrentHealth : 1) : (emh ? emh->CurrentHealth : 1);
  if (health != 0) return;
  if (const Template* orb = wishorb.get()) world().spawn(*orb, PitFall::DropPlace(gameObject()));
  IsCreate = true;
}

}  // namespace wf

using wf::ThemNgoc;

WF_COMPONENT(ThemNgoc) { WF_FIELDS(wishorb, Check, IsCreate); }
