#pragma once
// The root of a UI: its children are laid out at the reference resolution and
// drawn over the world, scaled to the screen. With match 1 (the default) the
// scale follows the screen's height: a 1920x1080 canvas is 1080 units high on
// any screen, and wider screens (21:9) get more units across. With
// fitReference the whole reference resolution stays on every screen: the
// scale follows the narrower side, so a 4:3 screen gets more units up instead
// of fewer across.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class World;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float match = 1;       // 0: follow the width, 1: follow the height
  bool fitReference = false;  // scale by the smaller of the width and height ratios; match is unused
  int sortingOrder = 0;  // higher canvases draw over lower ones
  // A canvas in the world (floating numbers, labels): referenceResolution is
  // its size in canvas units, centred on its object, whose scale turns units
  // into world units (0.01: a hundred units a world unit); drawn through the
  // main camera.
  bool worldSpace = false;

  // Screen pixels per canvas unit on a screen of this size.
  float scaleFor(int screenWidth, int screenHeight) const;
  // The canvas's size in its own units on such a screen.
  Vec2 sizeFor(int screenWidth, int screenHeight) const;

  // The world's enabled canvases on active objects, in enabling order.
  static const std::vector<Canvas*>& live(const World& world);
  void onEnable() override;
  void onDisable() override;
};

}  // namespace wf
