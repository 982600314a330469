#pragma once
// On-screen controls for phones (and the mouse in a desktop window): each
// TouchButton holds its key code in the Touch input source while a finger (or
// the mouse) is on it, so the game reads them like the keyboard's keys.
// The direction pad's buttons slide: moving the finger from left to right
// lets go of A and holds D.
//
// TouchControls on a UI object (usually stretched over its canvas) builds the
// standard layout when it has no TouchButton of its own: the direction pad
// bottom left; jump, J, I (charge, held), K and L bottom right; pause top right.
// Its children show only while touch is the device used last: a key or a
// gamepad button hides them, the next finger on the screen brings them back.
//
// A player's layout: `size` scales the controls (their sizes and their
// distances from the screen's edges), `opacity` fades them all, and
// `leftHanded` swaps the sides of the controls along the foot of the screen
// (the pad goes right, the action buttons left; the top ones stay).
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"

namespace wf {

class UIRect;

class TouchButton : public Component, public PointerTarget {
 public:
  Key key = Key::Space;
  bool slide = false;  // part of a pad the finger slides over
  Color pressedColor{1, 1, 1, 0.75f};

  bool held() const { return holds_ > 0; }

  void pointerDown() override;
  void pointerUp(bool over) override;
  bool slides() const override { return slide; }
  void onDisable() override;

 private:
  void refreshTint();
  int holds_ = 0;  // pointers on it
};

// A group of its own: its alpha, the opacity, fades every control under it.
class TouchControls : public CanvasGroup {
 public:
  Color buttonColor{1, 1, 1, 0.3f};
  Color labelColor{1, 1, 1, 0.9f};
  float buttonSize = 170;  // canvas units
  float padSize = 150;
  float size = 1;
  float opacity = 1;
  bool leftHanded = false;

  void awake() override;
  void update() override;

 private:
  struct Placing {
    Ref<UIRect> rect;
    Vec2 anchorMin, anchorMax, pivot, at, sizeDelta;
    bool top = false;  // a direct child: placed by the screen's edges
  };
  void buildStandardLayout();
  void show(bool shown);
  void arrange();
  int shown_ = -1;  // -1 until first shown or hidden
  std::vector<Placing> placings_;
  float laidSize_ = 1;
  bool laidLeft_ = false;
};

}  // namespace wf
