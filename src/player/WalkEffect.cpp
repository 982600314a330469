/*
 * Sets the body's sideways speed from the x scale each frame and keeps its vertical speed: scale
 * -1 with Speed 3 gives -3.
 */
#include "src/player/WalkEffect.h"

#include "engine/physics/Body.h"
#include "engine/scene/World.h"

namespace wf {

void WalkEffect::start() { rig = getComponent<Body>(); }

void WalkEffect::update() {
  if (rig) rig->setVelocity({gameObject().localScale().x * Speed, rig->velocity().y});
}

}  // namespace wf

using wf::WalkEffect;

WF_COMPONENT(WalkEffect) { WF_FIELDS(Speed); }
