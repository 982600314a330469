#pragma once
// The orthographic camera. The main camera is the object tagged "MainCamera"
// (or, without one, the first camera found); its position is the centre of
// the view and it shows 2 * orthographicSize world units of height.
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace wf {

class Camera : public Component {
 public:
  float orthographicSize = 5.4f;
  Color backgroundColor{0.09f, 0.11f, 0.19f, 1};

  void onEnable() override;
  void onDisable() override;

  static Camera* main(const World& world);
  // The main camera's view, or the default one at the origin.
  static View mainView(const World& world);

  View view() const { return {gameObject().position(), orthographicSize}; }
  // What drawing shows: a camera moved in fixed updates (following a body)
  // is shown between its last two steps, as bodies are.
  View drawnView() const { return {gameObject().drawnPosition(), orthographicSize}; }
  static View drawnMainView(const World& world);
  // The drawing system records the live cameras around each physics step
  // and places them for drawing.
  static void stepStarting(World& world);
  static void stepDone(World& world);
  static void placeForDrawing(World& world);
  // With the output's size (Screen): pixels from the top-left <-> world units.
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  // The world rectangle shown: bottom-left corner and size.
  Rect visibleWorld() const;

 private:
  void clearDrawShift();
  Vec2 stepFrom_, stepTo_;
  bool drawShifted_ = false;
};

// The size in pixels of what is drawn (the window, or the screenshot size headless).
class Screen {
 public:
  static int width();
  static int height();
  static float aspect() { return height() > 0 ? float(width()) / float(height()) : 1.f; }
  static void setSize(int width, int height);
};

}  // namespace wf
