/*
 * Draws a UI image as a single quad. drawUI picks the picture, fits it to the rectangle, cuts it
 * by the fill and then applies the turn. The order matters: the fill cuts the fitted picture, not
 * the whole rectangle, and the turn is about the centre of what is left.
 */
#include "engine/ui/UIImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/scene/Registry.h"

namespace wf {

WF_COMPONENT(UIImage) {
  t.base<Graphic>();
  WF_FIELDS(sprite, shape, fillAmount, fillOrigin, preserveAspect);
}

namespace {
// A white disc with a soft edge, made once and kept for the whole run.
const Image* ellipseImage() {
  // A failed attempt is kept as well: the pointer stays null and ellipses draw nothing for the
  // rest of the run.
  static const Image* image = [] {
    const int n = 128;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return static_cast<Image*>(nullptr);
    auto* px = static_cast<Uint32*>(s->pixels);
    float r = n / 2.f;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
        // Alpha falls from 1 to 0 over the last pixel before the rim: with a radius of 64, a pixel
        // centre 63.25 away gets 0.75, stored as 191.
        float a = std::clamp(r - d, 0.f, 1.f);
        // The pitch is in bytes and a pixel takes four, hence the division; rows may be longer
        // than n pixels.
        px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, Uint8(a * 255 + 0.5f));
      }
    return new Image(s);
  }();
  return image;
}
}  // namespace

void UIImage::drawUI(Renderer& renderer, const UIFrame& frame) {
  Quad q;
  q.space = Space::Screen;
  q.pivot = {0, 0};
  q.color = drawColor();
  q.color.a *= frame.alpha;
  q.flipX = frame.pixelScale.x < 0;
  q.flipY = frame.pixelScale.y < 0;
  Rect dest = frame.screen;
  Rect src;
  if (sprite) {
    q.image = sprite->image();
    // A sprite whose image is missing draws nothing; it doesn't fall back to the shape.
    if (!q.image) return;
    src = {float(sprite->x), float(sprite->y), float(sprite->w), float(sprite->h)};
    if (preserveAspect && src.w > 0 && src.h > 0 && dest.w > 0 && dest.h > 0) {
      // The smaller ratio makes the whole sprite fit: 100 by 50 in a 200 by 200 rectangle gives k
      // = 2, so 200 by 100 with 50 pixels free above and below.
      float k = std::min(dest.w / src.w, dest.h / src.h);
      Rect fit{0, 0, src.w * k, src.h * k};
      fit.x = dest.x + (dest.w - fit.w) / 2;
      fit.y = dest.y + (dest.h - fit.h) / 2;
      dest = fit;
    }
  } else if (shape == UIShape::Ellipse) {
    q.image = ellipseImage();
    if (!q.image) return;
    src = {0, 0, float(q.image->width()), float(q.image->height())};
  }
  float fill = clamp01(fillAmount);
  if (fill <= 0) return;
  if (fill < 1) {
    // The kept part of the picture sits on the fill's side of the screen rect;
    // a mirrored picture keeps the opposite side of its source.
    bool horizontal = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Right;
    bool fromStart = fillOrigin == FillOrigin::Left || fillOrigin == FillOrigin::Top;
    // With a fill of 0.25 from the left, a mirrored picture keeps the left quarter of the screen
    // rectangle but the right quarter of its source, because that is the part shown there.
    bool srcFromStart = fromStart != (horizontal ? q.flipX : q.flipY);
    if (horizontal) {
      float cut = dest.w * (1 - fill);
      if (!fromStart) dest.x += cut;
      dest.w -= cut;
      float scut = src.w * (1 - fill);
      if (!srcFromStart) src.x += scut;
      src.w -= scut;
    } else {
      float cut = dest.h * (1 - fill);
      if (!fromStart) dest.y += cut;
      dest.h -= cut;
      float scut = src.h * (1 - fill);
      if (!srcFromStart) src.y += scut;
      src.h -= scut;
    }
  }
  q.source = q.image ? src : Rect{};
  q.position = {dest.x, dest.y};
  q.size = {dest.w, dest.h};
  // A turned image turns about its centre (a swinging icon).
  if (frame.rotation != 0) {
    q.pivot = {0.5f, 0.5f};
    // The position is where the pivot lands, so it moves to the centre along with the pivot;
    // otherwise the image would shift by half its size.
    q.position = {dest.x + dest.w / 2, dest.y + dest.h / 2};
    q.rotation = frame.rotation;
  }
  renderer.drawQuad(q);
}

}  // namespace wf
