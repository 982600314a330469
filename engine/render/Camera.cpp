/*
 * Keeps each world's enabled cameras in a list, picks the main one from it, and smooths camera
 * motion between physics steps. For that, stepStarting() and stepDone() must bracket each step,
 * and placeForDrawing() then turns the two recorded positions into a draw shift. Coordinate
 * conversions go through a temporary DrawList of the screen's size.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
int screenW = 1280, screenH = 720;
}

int Screen::width() { return screenW; }
int Screen::height() { return screenH; }
void Screen::setSize(int width, int height) {
  // At least 1 pixel, so that divisions by the size stay valid.
  screenW = width > 0 ? width : 1;
  screenH = height > 0 ? height : 1;
}

namespace {
// Enabled cameras in enabling order: few, so finding the main one is cheap.
struct LiveCameras {
  std::vector<Camera*> list;
};
}  // namespace

void Camera::onEnable() {
  // Equal ends mean no blending until a step moves the camera, so it doesn't glide in from an old
  // place.
  stepFrom_ = stepTo_ = gameObject().position();
  world().runState<LiveCameras>().list.push_back(this);
}

void Camera::onDisable() {
  clearDrawShift();
  std::erase(world().runState<LiveCameras>().list, this);
}

void Camera::clearDrawShift() {
  if (!drawShifted_) return;
  drawShifted_ = false;
  gameObject().setDrawShift({}, 0);
}

void Camera::stepStarting(World& world) {
  for (Camera* c : world.runState<LiveCameras>().list) c->stepFrom_ = c->gameObject().position();
}

void Camera::stepDone(World& world) {
  for (Camera* c : world.runState<LiveCameras>().list) c->stepTo_ = c->gameObject().position();
}

void Camera::placeForDrawing(World& world) {
  // Closer than this to where the last step left it counts as not moved since.
  constexpr float kSamePlace = 1e-3f;
  float f = world.physicsFraction();
  for (Camera* c : world.runState<LiveCameras>().list) {
    GameObject& o = c->gameObject();
    // A camera that stood still in the step, or was moved since, is drawn where it is: blending
    // would pull it back toward an old position.
    if (c->stepFrom_ == c->stepTo_ || Vec2::distance(o.position(), c->stepTo_) > kSamePlace) {
      c->clearDrawShift();
      continue;
    }
    Vec2 shown = c->stepFrom_ + (c->stepTo_ - c->stepFrom_) * f;
    GameObject* parent = o.parent();
    // The shift is in the parent's space. With no parent, a step from x 2 to 3 and fraction 0.25,
    // `shown` is 2.25 and the shift 2.25 - 3 = -0.75.
    o.setDrawShift((parent ? parent->inverseTransformPoint(shown) : shown) - o.localPosition(), 0);
    c->drawShifted_ = true;
  }
}

Camera* Camera::main(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.runState<LiveCameras>().list) {
    // The first tagged camera wins; otherwise the earliest enabled one serves, or null when there
    // is none.
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

View Camera::mainView(const World& world) {
  Camera* c = main(world);
  return c ? c->view() : View{};
}

View Camera::drawnMainView(const World& world) {
  Camera* c = main(world);
  return c ? c->drawnView() : View{};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  // Built from view(), not drawnView(), so the result leaves out the draw shift.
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
  // Half the visible height: at 0 or below the view has no size, or shows the world upside down.
  t.field("orthographicSize", &Camera::orthographicSize, limits::above0(kWorldReach));
  WF_FIELDS(backgroundColor);
}

}  // namespace wf
