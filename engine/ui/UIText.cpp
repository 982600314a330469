/*
 * Draws a string as pictures of its lines, made once and kept until something they depend on
 * changes. drawUI works out the pixel size and limits for the frame, compares them with the laid
 * values and calls relayout only on a difference; relayout wraps, cuts and renders the lines, and
 * drawUI then aligns and paints them. With shrinkToFit, fittingSize picks the size first. Opacity
 * is applied while painting, so a fade costs no new pictures.
 */
#include "engine/ui/UIText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Font.h"

namespace wf {

WF_COMPONENT(UIText) {
  t.base<Graphic>();
  WF_FIELDS(text, fontSize, lineSpacing, alignment, face, bold, wrap, shrinkToFit, ellipsis, outline, outlineColor);
}

// Defined here, where Image is a complete type: the header only declares it, and the lines own
// theirs through unique_ptr.
UIText::UIText() = default;
UIText::~UIText() = default;

namespace {
int widthOf(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Fills each line with words until the next would pass wrapWidth; 0 or less splits at newlines
// alone. An empty paragraph still gives an empty line, so the result has at least one, which
// fittingSize counts on.
std::vector<std::string> wrapLines(TTF_Font* font, const std::string& text, int wrapWidth) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (wrapWidth <= 0) {
      out.push_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string tryLine = line.empty() ? word : line + " " + word;
        if (!line.empty() && widthOf(font, tryLine) > wrapWidth) {
          out.push_back(line);
          line = word;  // a word wider than the box stays whole on its own line
        } else {
          line = tryLine;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      out.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

constexpr const char* kEllipsis = "...";

// The longest start of `s` that fits in `width` with the ellipsis after it,
// cut between characters; searched, as a notice may be one long word.
std::string cutToWidth(TTF_Font* font, const std::string& s, int width) {
  std::vector<size_t> ends;  // where each character ends
  // UTF-8 continuation bytes start with the bits 10, so a cut can't land inside a character: a
  // two-byte letter followed by "a" gives ends 2 and 3.
  for (size_t i = 1; i <= s.size(); ++i)
    if (i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ends.push_back(i);
  size_t kept = 0, most = ends.size();
  while (kept < most) {
    // Rounded up so that the search shrinks at each step: with kept 3 and most 4, rounding down
    // would try 3 forever.
    size_t mid = (kept + most + 1) / 2;
    if (widthOf(font, s.substr(0, ends[mid - 1]) + kEllipsis) <= width) kept = mid;
    else most = mid - 1;
  }
  std::string cut = s.substr(0, kept ? ends[kept - 1] : 0);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + kEllipsis;
}
}  // namespace

std::vector<std::string> UIText::lines() const {
  std::vector<std::string> out;
  for (const auto& l : lines_) out.push_back(l.text);
  return out;
}

namespace {
bool sameInk(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

SDL_Color opaque(const Color& c) {
  auto byte = [](float v) { return Uint8(std::lround(clamp01(v) * 255)); };
  return SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255};
}
}  // namespace

void UIText::relayout(int pixelSize, int wrapWidth, int cutWidth, int cutHeight, int ringWidth, const Color& ink) {
  lines_.clear();
  // The inputs are noted before the font is asked for, so a font that can't be had isn't tried
  // again each frame.
  laidRing_ = ringWidth;
  laidInk_ = ink;
  laidRingInk_ = outlineColor;
  laidText_ = text;
  laidSize_ = pixelSize;
  laidWrap_ = wrapWidth;
  laidCutWidth_ = cutWidth;
  laidCutHeight_ = cutHeight;
  laidSpacing_ = lineSpacing;
  laidFace_ = face;
  laidBold_ = bold;
  TTF_Font* font = Fonts::get(face, bold, pixelSize);
  if (!font) return;
  lineSkip_ = TTF_FontLineSkip(font);
  height_ = TTF_FontHeight(font);
  std::vector<std::string> wrapped = wrapLines(font, text, wrapWidth);
  if (cutWidth > 0) {
    // As many lines as the rectangle holds, at least one.
    const float skip = std::max(1.f, lineSkip_ * lineSpacing);
    // With a height of 100, a font 30 high and a skip of 35, (100 - 30) / 35 = 2, and the first
    // line makes 3. A box lower than one line still gives 1.
    const size_t fit = size_t(std::max(0.f, std::floor((float(cutHeight) - float(height_)) / skip))) + 1;
    // When lines are dropped, the last one kept gets the ellipsis even if it fits, to show that
    // more follows.
    const bool more = wrapped.size() > fit;
    if (more) wrapped.resize(fit);
    for (size_t i = 0; i < wrapped.size(); ++i)
      if ((more && i + 1 == wrapped.size()) || widthOf(font, wrapped[i]) > cutWidth)
        wrapped[i] = cutToWidth(font, wrapped[i], cutWidth);
  }
  for (auto& s : wrapped) {
    Line line;
    line.text = s;
    // An empty line keeps its place without a picture, so drawUI still steps past it.
    if (!s.empty())
      if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), opaque(ink))) {
        line.image = std::make_unique<Image>(surf);
        line.width = surf->w;
        if (TTF_Font* ring = ringWidth > 0 ? Fonts::get(face, bold, pixelSize, ringWidth) : nullptr)
          if (SDL_Surface* back = TTF_RenderUTF8_Blended(ring, s.c_str(), opaque(outlineColor)))
            line.ring = std::make_unique<Image>(back);
      }
    lines_.push_back(std::move(line));
  }
}

int UIText::fittingSize(int pixelSize, int wrapWidth, const Rect& box) const {
  const int smallest = std::max(1, pixelSize / 2);
  // Steps down by about 8% and wraps anew each time, as smaller letters put more words on a line:
  // 36 goes to 33, 30, 27, 24, 22, 20, 18. The last size, half the first, is returned without
  // measuring.
  for (int px = pixelSize;; px = std::max(smallest, int(px * 0.92f))) {
    TTF_Font* font = Fonts::get(face, bold, px);
    if (!font || px == smallest) return px;
    std::vector<std::string> wrapped = wrapLines(font, text, wrapWidth);
    int widest = 0;
    for (const auto& s : wrapped) widest = std::max(widest, widthOf(font, s));
    const float block = TTF_FontLineSkip(font) * lineSpacing * float(wrapped.size() - 1) + TTF_FontHeight(font);
    if (widest <= box.w && block <= box.h + 0.5f) return px;
  }
}

void UIText::drawUI(Renderer& renderer, const UIFrame& frame) {
  int px = int(std::lround(fontSize * std::fabs(frame.pixelScale.y)));
  if (px < 1 || text.empty()) return;
  int wrapWidth = wrap ? int(std::lround(frame.screen.w)) : 0;
  // 0 stands for no ellipsis, so a very narrow rectangle still asks for 1.
  int cutWidth = ellipsis ? std::max(1, int(std::lround(frame.screen.w))) : 0;
  int cutHeight = ellipsis ? int(std::lround(frame.screen.h)) : 0;
  const bool changed = text != laidText_ || wrapWidth != laidWrap_ || cutWidth != laidCutWidth_ ||
                       cutHeight != laidCutHeight_ || lineSpacing != laidSpacing_ || face != laidFace_ ||
                       bold != laidBold_;
  if (shrinkToFit) {
    const int w = int(std::lround(frame.screen.w)), h = int(std::lround(frame.screen.h));
    // Compared with the size asked for, not the laid one, which may be smaller; otherwise the
    // search would run each frame.
    if (changed || px != askedSize_ || w != askedWidth_ || h != askedHeight_) {
      askedSize_ = px;
      askedWidth_ = w;
      askedHeight_ = h;
      px = fittingSize(px, wrapWidth, frame.screen);
    } else {
      px = laidSize_;
    }
  }
  const int ring = outline > 0 ? std::max(1, int(std::lround(outline * std::fabs(frame.pixelScale.y)))) : 0;
  const Color c = drawColor();
  if (changed || px != laidSize_ || ring != laidRing_ || !sameInk(c, laidInk_) ||
      (ring > 0 && !sameInk(outlineColor, laidRingInk_)))
    relayout(px, wrapWidth, cutWidth, cutHeight, ring, c);
  if (lines_.empty()) return;

  float skip = lineSkip_ * lineSpacing;
  float block = skip * float(lines_.size() - 1) + height_;
  // The enum runs in rows of three: MiddleRight is 5, so row 1 and column 2. Reordering it would
  // move texts.
  int row = int(alignment) / 3, column = int(alignment) % 3;
  const Rect& r = frame.screen;
  float y = row == 0 ? r.y : (row == 1 ? r.y + (r.h - block) / 2 : r.y + r.h - block);
  for (const auto& line : lines_) {
    if (line.image) {
      float x = column == 0 ? r.x : (column == 1 ? r.x + (r.w - line.width) / 2 : r.x + r.w - line.width);
      Rect dest{std::round(x), std::round(y), float(line.width), float(line.image->height())};
      if (line.ring) {
        // The ring's picture is wider by its width on every side.
        const Image& back = *line.ring;
        Rect ringDest{dest.x - laidRing_, dest.y - laidRing_, float(back.width()), float(back.height())};
        // Painted before the letters, so they lie on top. The picture already has its colour, so
        // the tint is white and carries only the opacity.
        renderer.drawImage(back, {0, 0, float(back.width()), float(back.height())}, ringDest,
                           Color{1, 1, 1, outlineColor.a * c.a * frame.alpha});
      }
      renderer.drawImage(*line.image, {0, 0, float(line.width), float(line.image->height())}, dest, Color{1, 1, 1, c.a * frame.alpha});
    }
    y += skip;
  }
}

}  // namespace wf
