/*
 * Registers the colour and raycast flag that all graphics share.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Registry.h"

namespace wf {

WF_COMPONENT(Graphic) { t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget); }

}  // namespace wf
