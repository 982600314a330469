#include "engine/ui/UIText.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/Image.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Font.h"

namespace wf {

WF_COMPONENT(UIText) {
  t.base<Graphic>();
  WF_FIELDS(text, fontSize, lineSpacing, alignment, bold, wrap);
}

UIText::UIText() = default;
UIText::~UIText() = default;

namespace {
int widthOf(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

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
}  // namespace

std::vector<std::string> UIText::lines() const {
  std::vector<std::string> out;
  for (const auto& l : lines_) out.push_back(l.text);
  return out;
}

void UIText::relayout(int pixelSize, int wrapWidth) {
  lines_.clear();
  laidText_ = text;
  laidSize_ = pixelSize;
  laidWrap_ = wrapWidth;
  laidBold_ = bold;
  TTF_Font* font = Fonts::get(bold, pixelSize);
  if (!font) return;
  lineSkip_ = TTF_FontLineSkip(font);
  height_ = TTF_FontHeight(font);
  for (auto& s : wrapLines(font, text, wrapWidth)) {
    Line line;
    line.text = s;
    if (!s.empty())
      if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255})) {
        line.image = std::make_unique<Image>(surf);
        line.width = surf->w;
      }
    lines_.push_back(std::move(line));
  }
}

void UIText::drawUI(Renderer& renderer, const UIFrame& frame) {
  int px = int(std::lround(fontSize * std::fabs(frame.pixelScale.y)));
  if (px < 1 || text.empty()) return;
  int wrapWidth = wrap ? int(std::lround(frame.screen.w)) : 0;
  if (text != laidText_ || px != laidSize_ || wrapWidth != laidWrap_ || bold != laidBold_) relayout(px, wrapWidth);
  if (lines_.empty()) return;

  float skip = lineSkip_ * lineSpacing;
  float block = skip * float(lines_.size() - 1) + height_;
  int row = int(alignment) / 3, column = int(alignment) % 3;
  const Rect& r = frame.screen;
  float y = row == 0 ? r.y : (row == 1 ? r.y + (r.h - block) / 2 : r.y + r.h - block);
  Color c = drawColor();
  for (const auto& line : lines_) {
    if (line.image) {
      float x = column == 0 ? r.x : (column == 1 ? r.x + (r.w - line.width) / 2 : r.x + r.w - line.width);
      Rect dest{std::round(x), std::round(y), float(line.width), float(line.image->height())};
      renderer.drawImage(*line.image, {0, 0, float(line.width), float(line.image->height())}, dest, c);
    }
    y += skip;
  }
}

}  // namespace wf
