#include "src/player/Effects.h"

#include "engine/scene/World.h"
#include "src/player/Controller.h"

namespace wf {

void Effects::start() {
  if (GameObject* player = world().find("Player")) {
    gameObject().setParent(player);
    gameObject().setLocalScale({1, 1});
    ctl = player->getComponent<Controller>();
  }
  if (Total != 0) invoke("StartCreate", WaitTime);
}

Routine Effects::StartCreate() {
  // The attack is read once: later attacks must not change what this volley deals.
  int index = ctl ? ctl->CurrentAttack - 1 : -1;
  for (int shot = 0; shot < Total; ++shot) {
    // A passed template means no freeze pose: the volley never holds the attack.
    if (ctl) ctl->IntEffectKill(index, effect.get(), true);
    co_await wait(TimeCreate);
  }
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::Effects;

WF_COMPONENT(Effects) {
  WF_FIELDS(TimeCreate, Total, effect, WaitTime, ctl);
  WF_METHODS(StartCreate);
}
