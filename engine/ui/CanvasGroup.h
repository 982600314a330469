#pragma once
// Fades a UI object and everything under it together: the graphics under it
// are drawn with their alpha times this one (times that of the groups above).
#include "engine/scene/Component.h"

namespace wf {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
};

}  // namespace wf
