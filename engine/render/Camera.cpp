#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
int screenW = 1280, screenH = 720;
}

int Screen::width() { return screenW; }
int Screen::height() { return screenH; }
void Screen::setSize(int width, int height) {
  screenW = width > 0 ? width : 1;
  screenH = height > 0 ? height : 1;
}

Camera* Camera::main(const World& world) {
  if (GameObject* o = world.findWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->isActiveAndEnabled()) return c;
  for (Camera* c : world.findObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) return c;
  return nullptr;
}

View Camera::mainView(const World& world) {
  Camera* c = main(world);
  return c ? c->view() : View{};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  DrawList sized(Screen::width(), Screen::height());
  sized.setView(view());
  return sized.worldToScreen(world);
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  DrawList sized(Screen::width(), Screen::height());
  sized.setView(view());
  return sized.screenToWorld(screen);
}

Rect Camera::visibleWorld() const {
  DrawList sized(Screen::width(), Screen::height());
  sized.setView(view());
  return sized.visibleWorld();
}

WF_COMPONENT(Camera) {
  t.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace wf
