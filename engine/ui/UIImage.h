#pragma once
// A sprite (or, without one, a plain shape) stretched over the object's
// rectangle. fillAmount below 1 shows only that part of it, from the side
// fillOrigin names. A panel is an image with children. The frame's rotation
// turns the picture about its centre.
#include "engine/render/Atlas.h"
#include "engine/ui/Graphic.h"

namespace wf {

enum class UIShape { Rectangle, Ellipse };
enum class FillOrigin { Left, Right, Bottom, Top };

template <> struct EnumNames<UIShape> {
  static constexpr std::pair<const char*, UIShape> names[] = {{"Rectangle", UIShape::Rectangle},
                                                              {"Ellipse", UIShape::Ellipse}};
};
template <> struct EnumNames<FillOrigin> {
  static constexpr std::pair<const char*, FillOrigin> names[] = {
      {"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}, {"Bottom", FillOrigin::Bottom}, {"Top", FillOrigin::Top}};
};

class UIImage : public Graphic {
 public:
  Sprite sprite;
  UIShape shape = UIShape::Rectangle;  // drawn when there is no sprite
  float fillAmount = 1;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool preserveAspect = false;

  void drawUI(Renderer& renderer, const UIFrame& frame) override;
};

}  // namespace wf
