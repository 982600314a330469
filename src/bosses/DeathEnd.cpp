/*
 * Destroys the object it sits on when DestroyThis is called.
 */
#include "src/bosses/DeathEnd.h"

#include "engine/scene/World.h"

namespace wf {

void DeathEnd::DestroyThis() { world().destroy(&gameObject()); }

}  // namespace wf

using wf::DeathEnd;

WF_COMPONENT(DeathEnd) { WF_METHODS(DestroyThis); }
