/*
 * Registers the canvas group component with alpha as its listed field.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Registry.h"

namespace wf {

WF_COMPONENT(CanvasGroup) { WF_FIELDS(alpha); }

}  // namespace wf
