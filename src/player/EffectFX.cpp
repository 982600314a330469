/*
 * Drives an effect sideways at Speed times its x scale until DestroyEffect removes it, called by
 * the timer from start or by the distance check in update, whichever comes first.
 */
#include "src/player/EffectFX.h"

#include "engine/physics/Body.h"
#include "engine/scene/World.h"

namespace wf {

void EffectFX::start() {
  rig = getComponent<Body>();
  if (DistanceDestroy != 0) DefPositionX = gameObject().position().x;
  invoke("DestroyEffect", TimeDestroy);
}

void EffectFX::update() {
  if (gameObject().removing()) return;
  float scaleX = gameObject().localScale().x;
  if (rig) rig->setVelocity({Speed * scaleX, rig->velocity().y});
  if (DistanceDestroy == 0) return;
  float x = gameObject().position().x;
  // Each direction needs its own comparison: flying left from 10 with a limit of 4, the effect
  // goes at 6 or below.
  bool gone = scaleX > 0 ? x >= DefPositionX + DistanceDestroy : x <= DefPositionX - DistanceDestroy;
  if (gone) DestroyEffect();
}

void EffectFX::DestroyEffect() {
  if (rig) rig->setConstraints(Constraints::FreezeAll);
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::EffectFX;

WF_COMPONENT(EffectFX) {
  WF_FIELDS(Speed, TimeDestroy, DistanceDestroy, DefPositionX);
  WF_METHODS(DestroyEffect);
}
