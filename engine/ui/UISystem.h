#pragma once
// The UI in the frame: lays out every active canvas for the screen's size,
// draws them over the world (a draw pass of the RenderSystem), and routes
// pointers — mouse buttons and fingers, from SDL events or from calls — to
// the buttons and touch controls under them. Nothing here runs on game time,
// so the UI keeps working while the time scale is 0.
#include <map>
#include <vector>

#include <SDL.h>

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"

namespace wf {

class Canvas;

class UISystem : public System, public DrawPass {
 public:
  // The mouse is pointer -1; fingers use their SDL finger ids.
  static constexpr long kMouse = -1;

  // Lays out every canvas for a screen of this size (the draw pass and the
  // pointer calls do it themselves). `asDrawn` places world-space canvases
  // where drawing shows them (bodies and cameras between physics steps).
  void layout(World& world, int screenWidth, int screenHeight, bool asDrawn = false);
  void drawPass(World& world, Renderer& renderer) override;

  // Pointers in screen pixels (top-left origin) of a Screen-sized output.
  void pointerDown(World& world, long id, Vec2 screen);
  void pointerMove(World& world, long id, Vec2 screen);
  void pointerUp(World& world, long id, Vec2 screen);
  // What a press at a point reaches: the object of the topmost raycast target
  // there (null: none), and the handler on it or its parents (null: the
  // target only stops the press, as a panel's backdrop does).
  struct Hit {
    GameObject* object = nullptr;
    Component* handler = nullptr;
  };
  Hit hitAt(World& world, Vec2 screen);
  // The same on the layout made last (no new layout).
  Hit hitLaidOut(Vec2 screen) const;
  // The topmost raycast target's handler at a point, or null.
  Component* hit(World& world, Vec2 screen) { return hitAt(world, screen).handler; }

  // Mouse and finger events of a window; true when taken.
  bool handleEvent(World& world, const SDL_Event& event);

  void sceneUnloaded(World&) override;

 private:
  struct Placed {
    GameObject* object;
    Graphic* graphic;
    UIFrame frame;
  };
  struct Pointer {
    Ref<Component> target;
    bool sliding = false;
    bool over = false;
  };
  void place(GameObject& o, Rect parentLocal, Vec2 origin, Vec2 scale, float canvasScale, int screenH, float alpha);
  Component* handlerFor(GameObject* o) const;
  void release(Pointer& p, bool over);

  std::vector<Placed> placed_;  // in drawing order
  std::map<long, Pointer> pointers_;
};

}  // namespace wf
