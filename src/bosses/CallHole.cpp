#include "src/bosses/CallHole.h"

#include "engine/scene/World.h"
#include "src/level/hole.h"

namespace wf {

void CallHole::start() { SetScene(scene); }

void CallHole::SetScene(const std::string& name) { scene = name; }

void CallHole::InstanceHole() {
  const Template* portal = hole.get();
  if (!portal) return;
  // Compares the squared length, so a Position within 0.00001 of zero counts as unset and takes
  // this object's place.
  if (Position.x * Position.x + Position.y * Position.y < 1e-10f) Position = gameObject().position();
  GameObject* copy = world().spawn(*portal, Position + FixPosition, gameObject().rotation());
  // Each copy carries the destination: the template itself is shared by every level.
  if (auto* h = copy->getComponent<wf::hole>()) h->scene = scene;
}

}  // namespace wf

using wf::CallHole;

WF_COMPONENT(CallHole) {
  WF_FIELDS(hole, scene, FixPosition, Position);
  WF_METHODS(SetScene, InstanceHole);
}
