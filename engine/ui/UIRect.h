#pragma once
// The rectangle of a UI object inside its parent's, in canvas units with y up
// (anchor 0,0 is the parent's bottom-left corner).
//
// The anchors pick a box in the parent (min = max: a point); the object's size
// is that box's size plus sizeDelta; its pivot (a fraction of its own rect)
// sits at the pivot's point of the anchor box, moved by anchoredPosition and
// by the object's local position. The object's local scale scales the rect,
// and everything under it, about the pivot: an x scale of 0.6 draws a bar 60%
// full from its pivot side.
//
// A child of a canvas without a UIRect fills its parent.
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // The object's rectangle after the last layout: in canvas units (y up,
  // bottom-left corner), and on the screen (pixels, top-left corner, y down).
  Rect canvasRect() const { return canvasRect_; }
  Rect screenRect() const { return screenRect_; }

  // Anchors at the parent's corners and no size delta: covers the parent.
  void stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
  }

 private:
  friend class UISystem;
  Rect canvasRect_, screenRect_;
};

}  // namespace wf
