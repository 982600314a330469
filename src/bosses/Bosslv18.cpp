/*
 * Advances encounters by polling child counts each frame. Bosslv18 waits for the player's entry,
 * then steps through its waves with CountStep, while BSEnable marks the current one as switched
 * on; BossMore has a single group and acts as soon as it is empty.
 */
#include "src/bosses/Bosslv18.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/bosses/CallHole.h"

namespace wf {

void Bosslv18::start() {
  if (GameObject* doors = gameObject().findChild("Doors")) Doors = doors;
  bs.clear();
  for (int i = 1; i <= 4; ++i)
    if (GameObject* wave = gameObject().findChild("b" + std::to_string(i))) bs.emplace_back(wave);
}

void Bosslv18::onTriggerEnter(Collider& other) {
  if (IsPlayer || !other.gameObject().compareTag("Player")) return;
  IsPlayer = true;
  if (Doors) Doors->setActive(true);
}

void Bosslv18::update() {
  if (!IsPlayer || CountStep >= int(bs.size())) return;
  GameObject* wave = bs[size_t(CountStep)].get();
  if (!BSEnable) {
    BSEnable = true;
    if (wave) wave->setActive(true);
  }
  if (wave && wave->childCount() > 0) return;
  // CountStep starts at zero, so 3 is the fourth wave.
  if (CountStep > 2) {
    if (GameObject* portal = gameObject().findChild("hole(Clone)")) {
      portal->setActive(true);
      // Detached first, or the portal would be destroyed together with the arena it is a child of.
      portal->setParent(nullptr);
    }
    world().destroy(&gameObject());
  } else {
    ++CountStep;
    BSEnable = false;
  }
}

void BossMore::update() {
  if (gameObject().childCount() > 0) return;
  if (GameObject* lock = world().find("Lock Ground")) world().destroy(lock);
  if (const Template* orb = Wishorb.get()) world().spawn(*orb, gameObject().position());
  // The portal is spawned before this object goes, as the CallHole sits on it.
  if (auto* portal = getComponent<CallHole>()) portal->InstanceHole();
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::BossMore;
using wf::Bosslv18;

WF_COMPONENT(Bosslv18) { WF_FIELDS(Doors, bs, CountStep, IsPlayer, BSEnable); }

WF_COMPONENT(BossMore) { WF_FIELDS(Wishorb); }
