#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Registry.h"

namespace wf {

namespace {
constexpr float kPi = 3.14159265f;
// The rim of the full-power look, in screen pixels around the sprite.
constexpr float kRimPixels = 3.f;
// Tiles per strip at most, so a mistyped size cannot stall a frame.
constexpr int kMaxTiles = 4096;
}  // namespace

void SpriteRenderer::drawWithMaterial(Renderer& r, const Quad& quad, Material material, Color glow, float time) {
  switch (material) {
    case Material::Normal:
      r.drawQuad(quad);
      return;
    case Material::Glow: {
      Quad q = quad;
      q.blend = Blend::Additive;
      r.drawQuad(q);
      return;
    }
    case Material::FullPower: {
      // Two pulses a second between a soft and a strong light.
      float pulse = 0.5f + 0.5f * std::sin(time * 2 * kPi * 2);
      // The rim: lit copies around and behind the sprite, so only its outline glows.
      Quad rim = quad;
      rim.blend = Blend::Additive;
      rim.color = {glow.r, glow.g, glow.b, quad.color.a * glow.a * (0.45f + 0.35f * pulse)};
      float offset = quad.space == Space::World ? kRimPixels / r.pixelsPerUnit() : kRimPixels;
      const Vec2 dirs[4] = {{offset, 0}, {-offset, 0}, {0, offset}, {0, -offset}};
      for (Vec2 d : dirs) {
        rim.position = quad.position + d;
        r.drawQuad(rim);
      }
      r.drawQuad(quad);
      // The overbright pulse on the sprite itself.
      Quad over = quad;
      over.blend = Blend::Additive;
      over.color = {glow.r, glow.g, glow.b, quad.color.a * glow.a * (0.1f + 0.25f * pulse)};
      r.drawQuad(over);
      return;
    }
  }
}

void SpriteRenderer::drawTo(Renderer& renderer, const DrawContext& context) {
  if (!sprite || color.a <= 0) return;
  const Image* image = sprite->image();
  if (!image) return;
  GameObject& o = gameObject();
  Vec2 scale = o.lossyScale();
  Quad q;
  q.image = image;
  q.source = {float(sprite->x), float(sprite->y), float(sprite->w), float(sprite->h)};
  q.position = o.drawnPosition();
  q.rotation = o.drawnRotation();
  q.pivot = sprite->pivotFraction();
  q.flipX = flipX != (scale.x < 0);
  q.flipY = flipY != (scale.y < 0);
  q.color = color;
  if (drawMode == DrawMode::Tiled) {
    q.size = {std::fabs(scale.x), std::fabs(scale.y)};  // the strip's scale, used by drawTiled
    drawTiled(renderer, q, context.unscaledTime);
    return;
  }
  Vec2 units = sprite->sizeUnits();
  q.size = {units.x * std::fabs(scale.x), units.y * std::fabs(scale.y)};
  drawWithMaterial(renderer, q, material, glowColor, context.unscaledTime);
}

void SpriteRenderer::drawTiled(Renderer& renderer, const Quad& base, float time) {
  Vec2 scale = base.size;
  Vec2 tile = sprite->sizeUnits();
  if (size.x <= 0 || size.y <= 0 || tile.x <= 0 || tile.y <= 0) return;
  double columns = std::ceil(size.x / tile.x - 1e-4f), lines = std::ceil(size.y / tile.y - 1e-4f);
  if (columns * lines > kMaxTiles) return;
  int cols = int(columns), rows = int(lines);
  // The strip's top-left corner in the object's space (y up), from the pivot.
  Vec2 pivot = sprite->pivotFraction();
  Vec2 topLeft{-pivot.x * size.x, pivot.y * size.y};
  GameObject& o = gameObject();
  Vec2 origin = o.drawnPosition();
  float rot = o.drawnRotation();
  float sx = base.flipX ? -1.f : 1.f, sy = base.flipY ? -1.f : 1.f;
  for (int row = 0; row < rows; ++row) {
    float h = std::min(tile.y, size.y - row * tile.y);
    for (int col = 0; col < cols; ++col) {
      float w = std::min(tile.x, size.x - col * tile.x);
      Quad q = base;
      float fw = w / tile.x, fh = h / tile.y;
      // A cut tile shows the part of the picture nearest the strip's start
      // (flipped too: the pivot and the picture mirror together).
      q.source.w = base.source.w * fw;
      q.source.h = base.source.h * fh;
      Vec2 local{topLeft.x + col * tile.x, topLeft.y - row * tile.y};
      local = {local.x * sx * scale.x, local.y * sy * scale.y};
      q.position = origin + rotateDegrees(local, rot);
      q.size = {w * scale.x, h * scale.y};
      q.pivot = {0, 0};
      drawWithMaterial(renderer, q, material, glowColor, time);
    }
  }
}

WF_COMPONENT(SpriteRenderer) {
  WF_FIELDS(sprite, color, flipX, flipY, sortingLayer, orderInLayer, material, glowColor, drawMode);
  t.field("size", &SpriteRenderer::size, limits::size());
}

}  // namespace wf
