#pragma once
// Draws a sprite at its object: the sprite's pivot on the object's position,
// with the object's rotation and scale, tinted by `color`, flipped on request.
// drawMode Tiled repeats the sprite over `size` world units (long ground
// strips, wide backgrounds), placed by the sprite's pivot and cut at the far
// edges; Simple draws it once.
#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fadable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace wf {

enum class DrawMode { Simple, Tiled };

template <>
struct EnumNames<DrawMode> {
  static constexpr std::pair<const char*, DrawMode> names[] = {{"Simple", DrawMode::Simple},
                                                               {"Tiled", DrawMode::Tiled}};
};

class SpriteRenderer : public Component, public Drawable, public Fadable {
 public:
  Sprite sprite;
  Color color;
  bool flipX = false, flipY = false;
  SortingLayer sortingLayer;
  int orderInLayer = 0;
  Material material = Material::Normal;
  // The full-power look's light.
  Color glowColor{1.0f, 0.85f, 0.35f, 1};
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1, 1};

  void onEnable() override { joinRenderSystem(world()); }
  void onDisable() override { leaveRenderSystem(); }

  int sortingLayerIndex() const override { return sortingLayer.index; }
  int sortingOrder() const override { return orderInLayer; }
  void drawTo(Renderer& renderer, const DrawContext& context) override;
  void setAlpha(float alpha) override { color.a = alpha; }

  // Sprite quads in world space for a material (particles use this too).
  static void drawWithMaterial(Renderer& renderer, const Quad& quad, Material material, Color glow, float time);

 private:
  void drawTiled(Renderer& renderer, const Quad& base, float time);
};

}  // namespace wf
