#pragma once
// Something a canvas draws on a UI object's rectangle (images, texts).
// A raycast target catches pointers over its rectangle: the nearest pointer
// handler on it or its parents gets them, and nothing underneath does.
#include "engine/render/Fadable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace wf {

// Where and how big a graphic is drawn this frame.
struct UIFrame {
  Rect screen;       // pixels, top-left, y down
  Vec2 pixelScale;   // screen pixels per canvas unit, with the objects' scales (negative: mirrored)
  float rotation = 0;  // degrees, counter-clockwise: the object's turn (a swinging icon)
  float alpha = 1;     // the fade of the canvas groups above it
};

class Graphic : public Component, public Fadable {
 public:
  Color color;
  bool raycastTarget = true;

  // Multiplies the colour (a button's pressed look).
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  Color drawColor() const { return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a}; }

  virtual void drawUI(Renderer& renderer, const UIFrame& frame) = 0;
  void setAlpha(float alpha) override { color.a = alpha; }

 private:
  Color tint_;
};

}  // namespace wf
