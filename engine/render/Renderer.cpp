/*
 * Maps points between world units and screen pixels, and packs each rectangle, sprite or image
 * call into one Quad for the virtual drawQuad. The mapping reads the current view and output size
 * at each call, so setView must come first.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Atlas.h"
#include "engine/render/Image.h"

namespace wf {

// Screen y grows downwards, hence the minus. At 1280x720 and size 5.4, a unit is 66.7 pixels, so
// one unit right of and above the centre lands at about (706.7, 293.3).
Vec2 Renderer::worldToScreen(Vec2 world) const {
  float ppu = pixelsPerUnit();
  return {width() * 0.5f + (world.x - view_.center.x) * ppu, height() * 0.5f - (world.y - view_.center.y) * ppu};
}

Vec2 Renderer::screenToWorld(Vec2 screen) const {
  float ppu = pixelsPerUnit();
  return {view_.center.x + (screen.x - width() * 0.5f) / ppu, view_.center.y - (screen.y - height() * 0.5f) / ppu};
}

Rect Renderer::visibleWorld() const {
  float ppu = pixelsPerUnit();
  float w = width() / ppu, h = height() / ppu;
  return {view_.center.x - w / 2, view_.center.y - h / 2, w, h};
}

void Renderer::fillRect(Rect rect, Color color, Space space, Blend blend) {
  Quad q;
  q.space = space;
  q.size = {rect.w, rect.h};
  if (space == Space::Screen) {
    q.position = {rect.x, rect.y};
    q.pivot = {0, 0};
  } else {
    q.position = {rect.x, rect.y};
    // Pivot y runs down from the quad's top, so 1 puts the bottom edge at rect.y.
    q.pivot = {0, 1};  // bottom-left
  }
  q.color = color;
  q.blend = blend;
  drawQuad(q);
}

void Renderer::drawSprite(const SpriteDef& sprite, Vec2 position, Vec2 scale, float rotation, Color color, bool flipX,
                          bool flipY, Blend blend) {
  Quad q;
  q.image = sprite.image();
  // A Quad with a null image would draw as a solid rectangle.
  if (!q.image) return;
  q.source = {float(sprite.x), float(sprite.y), float(sprite.w), float(sprite.h)};
  q.space = Space::World;
  q.position = position;
  Vec2 size = sprite.sizeUnits();
  // A negative scale mirrors, as a flip does.
  if (scale.x < 0) flipX = !flipX;
  if (scale.y < 0) flipY = !flipY;
  // The sign already went into the flips: scale.x -2 with flipX set gives an unflipped sprite,
  // twice as wide.
  q.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  // Left unmirrored, since SdlRenderer::drawQuad mirrors the pivot for flips.
  q.pivot = sprite.pivotFraction();
  q.rotation = rotation;
  q.flipX = flipX;
  q.flipY = flipY;
  q.color = color;
  q.blend = blend;
  drawQuad(q);
}

void Renderer::drawSpriteRect(const SpriteDef& sprite, Rect rect, Color color, Space space, Blend blend) {
  const Image* image = sprite.image();
  if (!image) return;
  drawImage(*image, {float(sprite.x), float(sprite.y), float(sprite.w), float(sprite.h)}, rect, color, space, blend);
}

void Renderer::drawImage(const Image& image, Rect source, Rect rect, Color color, Space space, Blend blend) {
  Quad q;
  q.image = &image;
  q.source = source;
  q.space = space;
  q.position = {rect.x, rect.y};
  q.size = {rect.w, rect.h};
  // Must match fillRect's pivots, so both cover the same area for one rectangle.
  q.pivot = space == Space::Screen ? Vec2{0, 0} : Vec2{0, 1};
  q.color = color;
  q.blend = blend;
  drawQuad(q);
}

}  // namespace wf
