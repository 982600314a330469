/*
 * Registers the layout inputs of a rectangle; the computed rectangles aren't listed.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/Registry.h"

namespace wf {

WF_COMPONENT(UIRect) {
  WF_FIELDS(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
}

}  // namespace wf
