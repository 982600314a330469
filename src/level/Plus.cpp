/*
 * Gives its bonus at the first touch by the player and then removes itself. start looks up the
 * player's components once, and each use tests them, so a missing one only skips its own part.
 */
#include "src/level/Plus.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "src/player/PowerManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

void Plus::start() {
  player = world().find("Player");
  if (player) {
    hm = player->getComponent<HealthManager>();
    pw = player->getComponent<PowerManager>();
    ctl = player->getComponent<Controller>();
  }
  sf = SoundEffects::find(world());
}

void Plus::onTriggerEnter(Collider& other) {
  if (taken_ || !other.gameObject().compareTag("Player")) return;
  taken_ = true;
  if (PlusHP) {
    if (hm) hm->PlusHealth(PlusObj);
  } else if (PlusMP) {
    if (pw) {
      // Capped at the total: 150 plus 100 with a total of 200 gives 200.
      pw->CurrentPower = std::min(pw->CurrentPower + PlusObj, pw->TotalPower);
      // The value passed runs from 0 to 2, so half power gives 1. The casts keep the division from
      // dropping the fraction.
      pw->UpdataUI(2.f * float(pw->CurrentPower) / float(pw->TotalPower), false);
    }
  } else if (PlusMaxPower) {
    fullPower();
  }
  if ((PlusHP || PlusMP) && sf && clip) sf->PlaySound(0, SoundEffects::kPickupChannel, clip);
  world().destroy(&gameObject());
}

void Plus::fullPower() {
  // Without a player or a PowerManager there is no effect, yet the pickup is still used up.
  if (!player || !pw) return;
  // The aura must stay the player's first child.
  if (GameObject* aura = player->child(0)) aura->setActive(true);
  if (auto* sprite = player->getComponent<SpriteRenderer>())
    if (ctl) sprite->material = ctl->MFullPower;
  if (ctl) ctl->PlusDame = PlusDame;
  pw->FxColorBar(true);
  pw->HalveSkillCosts();
  if (sf) sf->PlaySound(0, 0);
  pw->CloseMaxPower(0);
}

}  // namespace wf

using wf::Plus;

WF_COMPONENT(Plus) {
  WF_FIELDS(PlusHP, PlusMP, PlusMaxPower, PlusObj, PlusDame, clip);
}
