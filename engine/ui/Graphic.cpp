/*
 * Registers a graphic's colour and raycast flag; the tint isn't listed.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Registry.h"

namespace wf {

WF_COMPONENT(Graphic) { WF_FIELDS(color, raycastTarget); }

}  // namespace wf
