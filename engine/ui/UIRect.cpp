/*
 * Registers the layout inputs by name; the rectangles that layout computes are left out.
 */
#include "engine/ui/UIRect.h"

#include "engine/scene/Registry.h"

namespace wf {

WF_COMPONENT(UIRect) {
  t.field("anchorMin", &UIRect::anchorMin)
      .field("anchorMax", &UIRect::anchorMax)
      .field("pivot", &UIRect::pivot)
      .field("anchoredPosition", &UIRect::anchoredPosition)
      .field("sizeDelta", &UIRect::sizeDelta);
}

}  // namespace wf
