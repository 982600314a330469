#pragma once
// The drawing API that the world's drawables and the UI draw through.
//
//   Renderer         an output of width() x height() pixels with a view (the
//                    main camera's centre and orthographic size). Calls draw at
//                    once, in call order: later calls cover earlier ones.
//   Space::World     positions and sizes in world units, y up; one unit is
//                    pixelsPerUnit() pixels, so the view shows 2 * orthographicSize
//                    units of height and the width follows the aspect.
//   Space::Screen    pixels, origin at the top-left, y down (the UI's space).
//   Quad             one textured (or, with no image, solid) rectangle:
//                    `position` is where its `pivot` lands; the pivot is a fraction
//                    of the quad from its top-left; `rotation` is in degrees,
//                    counter-clockwise as seen on screen; `source` is a pixel
//                    rectangle of the image (empty = the whole image); `color`
//                    multiplies the pixels (alpha included); `blend` Additive
//                    adds light (glows) instead of covering.
//   drawSprite       an atlas sprite in world space at its own pivot, with scale,
//                    rotation, tint and flips (what a SpriteRenderer draws).
//   drawSpriteRect   an atlas sprite stretched over a rectangle (UI images).
//   drawImage        any Image (e.g. a rendered text) over a rectangle; both
//                    take their rectangle as fillRect does.
//   fillRect         a solid rectangle: Screen = top-left x, y and size in
//                    pixels; World = bottom-left corner and size in units.
//   setClip          limits drawing to a screen rectangle (UI masks); null ends it.
//   readWaitingImages  reads the pictures a frame met still unread, together,
//                    so a scene's first frame decodes its atlases in parallel;
//                    RenderSystem then draws that frame again.
//
// Implementations: SdlRenderer (engine/render/SdlRenderer.h) draws through SDL's
// renderer, into the window or an off-screen surface; DrawList (below) records
// the quads, for tests and for headless runs that draw into nothing. To draw
// after the world (the UI), implement DrawPass and hand it to
// RenderSystem::addPass (engine/render/RenderSystem.h). The output's size in
// pixels for layout is Screen::width()/height() (engine/render/Camera.h).
#include <vector>

#include "engine/scene/Math.h"

namespace wf {

class Image;
struct SpriteDef;

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const Rect&) const = default;
};

enum class Space { World, Screen };
enum class Blend { Normal, Additive };

struct View {
  Vec2 center;
  float orthographicSize = 5.4f;  // half the visible height, in world units
};

struct Quad {
  const Image* image = nullptr;
  Rect source;
  Space space = Space::World;
  Vec2 position;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0;
  bool flipX = false, flipY = false;
  Color color;
  Blend blend = Blend::Normal;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  void setView(const View& view) { view_ = view; }
  const View& view() const { return view_; }
  float pixelsPerUnit() const { return view_.orthographicSize > 0 ? height() / (2 * view_.orthographicSize) : 1.f; }
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  // The world rectangle the view shows (bottom-left corner and size).
  Rect visibleWorld() const;

  virtual void clear(Color color) = 0;
  virtual void drawQuad(const Quad& quad) = 0;
  virtual void setClip(const Rect* screenRect) = 0;
  // Images whose pixels were not read yet are left out of a frame and read
  // here, all at once (in parallel); true: the frame must be drawn again.
  virtual bool readWaitingImages() { return false; }

  void fillRect(Rect rect, Color color, Space space = Space::Screen, Blend blend = Blend::Normal);
  void drawSprite(const SpriteDef& sprite, Vec2 position, Vec2 scale = {1, 1}, float rotation = 0, Color color = {},
                  bool flipX = false, bool flipY = false, Blend blend = Blend::Normal);
  void drawSpriteRect(const SpriteDef& sprite, Rect rect, Color color = {}, Space space = Space::Screen,
                      Blend blend = Blend::Normal);
  void drawImage(const Image& image, Rect source, Rect rect, Color color = {}, Space space = Space::Screen,
                 Blend blend = Blend::Normal);

 private:
  View view_;
};

// Records what is drawn instead of drawing it.
class DrawList : public Renderer {
 public:
  DrawList(int width = 1280, int height = 720) : width_(width), height_(height) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  void clear(Color color) override {
    quads.clear();
    clearColor = color;
  }
  void drawQuad(const Quad& quad) override { quads.push_back(quad); }
  void setClip(const Rect* screenRect) override { clip = screenRect ? *screenRect : Rect{}; }

  std::vector<Quad> quads;
  Color clearColor;
  Rect clip;

 private:
  int width_, height_;
};

}  // namespace wf
