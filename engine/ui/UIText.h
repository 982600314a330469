#pragma once
// A text in the object's rectangle: font size in canvas units, line spacing
// (1 = the font's own), alignment, colour, face (plain or display), bold.
// Lines wrap at word breaks to the rectangle's width unless wrap is off; "\n"
// breaks a line. With shrinkToFit on, a text too big for its rectangle is set
// smaller, down to half its font size, until its lines fit. With ellipsis on,
// a text keeps inside its rectangle: a line too wide, or the last line that
// fits when more follow, ends in "...". An outline (canvas units) rings the
// letters in outlineColor, so a text reads over any background.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Font.h"
#include "engine/ui/Format.h"
#include "engine/ui/Graphic.h"

namespace wf {

class Image;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
template <> struct EnumNames<TextAnchor> {
  static constexpr std::pair<const char*, TextAnchor> names[] = {
      {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
};

class UIText : public Graphic {
 public:
  std::string text;
  int fontSize = 36;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  TextFace face = TextFace::Plain;
  bool bold = false;
  bool wrap = true;
  bool shrinkToFit = false;
  bool ellipsis = false;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};

  UIText();
  ~UIText() override;

  // text = format(pattern, args...), e.g. setFormatted("{0:00}", coins).
  template <class... A>
  void setFormatted(std::string_view pattern, const A&... args) { text = format(pattern, args...); }

  void drawUI(Renderer& renderer, const UIFrame& frame) override;

  // The lines as last laid out (after wrapping), for tests and tools.
  std::vector<std::string> lines() const;

 private:
  struct Line {
    std::string text;
    std::unique_ptr<Image> image, ring;  // the letters, and their outline
    int width = 0;
  };
  void relayout(int pixelSize, int wrapWidth, int cutWidth, int cutHeight, int ringWidth, const Color& ink);
  int fittingSize(int pixelSize, int wrapWidth, const Rect& box) const;
  std::vector<Line> lines_;
  std::string laidText_;
  int laidSize_ = -1, laidWrap_ = -1, laidCutWidth_ = -1, laidCutHeight_ = -1, lineSkip_ = 0, height_ = 0;
  int laidRing_ = 0;
  // The letters and their ring are drawn in their colours when laid out: a
  // tinted copy is the software renderer's slow path.
  Color laidInk_{-1, -1, -1, -1}, laidRingInk_{-1, -1, -1, -1};
  int askedSize_ = -1, askedWidth_ = -1, askedHeight_ = -1;  // what the fitted laidSize_ was chosen for
  float laidSpacing_ = 1;
  TextFace laidFace_ = TextFace::Plain;
  bool laidBold_ = false;
};

}  // namespace wf
