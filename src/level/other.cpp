/*
 * Hands the component's own game object to the world for destruction when called.
 */
#include "src/level/other.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace wf {

void other::DestroyThis() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::other;

WF_COMPONENT(other) { WF_METHODS(DestroyThis); }
