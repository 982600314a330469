/*
 * Turns the canvases' object trees into a flat list of graphics with screen rectangles, and uses
 * that list both to draw and to find what a pointer is over. layout refills placed_ through the
 * recursive place; drawing walks it forwards and hit testing backwards, so what is painted last is
 * hit first. pointers_ remembers what each held mouse button or finger pressed, from down to up,
 * and handleEvent turns SDL events into those calls.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UIRect.h"

namespace wf {

namespace {
bool contains(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

// place reaches a nested canvas from the outer one, so layout leaves it out of its own list;
// otherwise its graphics would be placed twice.
bool insideAnotherCanvas(const GameObject& o) {
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (p->getComponent<Canvas>()) return true;
  return false;
}

PointerTarget* asTarget(Component* c) { return c ? dynamic_cast<PointerTarget*>(c) : nullptr; }
}  // namespace

// Places one object and its subtree. parent is the parent's rectangle measured from the parent's
// pivot, origin is that pivot in canvas units with y up, and scale is the product of the scales
// above.
void UISystem::place(GameObject& o, Rect parent, Vec2 origin, Vec2 scale, float canvasScale, int screenH, float alpha) {
  if (!o.activeInHierarchy() || o.removing()) return;
  if (auto* group = o.getComponent<CanvasGroup>()) alpha *= group->alpha;
  UIRect* r = o.getComponent<UIRect>();
  Vec2 pivotAt;
  Rect local;
  if (r) {
    Vec2 aMin{parent.x + parent.w * r->anchorMin.x, parent.y + parent.h * r->anchorMin.y};
    Vec2 aMax{parent.x + parent.w * r->anchorMax.x, parent.y + parent.h * r->anchorMax.y};
    // In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 380; equal
    // anchors leave just sizeDelta.
    Vec2 size = aMax - aMin + r->sizeDelta;
    pivotAt = aMin + Vec2::scale(aMax - aMin, r->pivot) + r->anchoredPosition + o.localPosition();
    local = {-size.x * r->pivot.x, -size.y * r->pivot.y, size.x, size.y};
  } else {
    pivotAt = o.localPosition();
    local = parent;
  }
  Vec2 at = origin + Vec2::scale(scale, pivotAt);
  Vec2 sc = Vec2::scale(scale, o.localScale());
  Vec2 a = at + Vec2::scale(sc, {local.x, local.y});
  Vec2 b = at + Vec2::scale(sc, {local.x + local.w, local.y + local.h});
  Rect canvas{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  // Canvas y grows upwards and screen y downwards: on a screen 720 high, with scale 2, y 10 and h
  // 40, the top is 720 - 100 = 620.
  Rect screen{canvas.x * canvasScale, screenH - (canvas.y + canvas.h) * canvasScale, canvas.w * canvasScale,
              canvas.h * canvasScale};
  if (r) {
    r->canvasRect_ = canvas;
    r->screenRect_ = screen;
  }
  // An object's graphics go in before its children's, so the children draw over it and are hit
  // first.
  for (const auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
      placed_.push_back({&o, g, UIFrame{screen, sc * canvasScale, o.rotation(), alpha}});
  for (GameObject* child : o.children()) place(*child, local, at, sc, canvasScale, screenH, alpha);
}

void UISystem::layout(World& world, int screenWidth, int screenHeight, bool asDrawn) {
  placed_.clear();
  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::live(world))
    if (!c->gameObject().removing() && !insideAnotherCanvas(c->gameObject()))
      canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  View view = asDrawn ? Camera::drawnMainView(world) : Camera::mainView(world);
  float pixelsPerUnit = view.orthographicSize > 0 ? float(screenHeight) / (2 * view.orthographicSize) : 1.f;
  for (Canvas* c : canvases) {
    GameObject& root = c->gameObject();
    float s;
    Vec2 size, origin;
    Rect onScreen{0, 0, float(screenWidth), float(screenHeight)};
    if (c->worldSpace) {
      // Canvas units are placed so the usual canvas-to-screen step lands them
      // where the camera shows the canvas's corner.
      Vec2 scale = root.lossyScale();
      size = c->referenceResolution;
      s = std::fabs(scale.y) * pixelsPerUnit;
      Vec2 corner = (asDrawn ? root.drawnPosition() : root.position()) - Vec2{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)} * 0.5f;
      float sx = (corner.x - view.center.x) * pixelsPerUnit + screenWidth * 0.5f;
      float sy = screenHeight * 0.5f - (corner.y - view.center.y) * pixelsPerUnit;
      if (s <= 0) continue;
      // place multiplies by s and flips y, so this inverse makes the corner come out at sx, sy.
      origin = {sx / s, (screenHeight - sy) / s};
      onScreen = {sx, sy - size.y * s, size.x * s, size.y * s};
    } else {
      s = c->scaleFor(screenWidth, screenHeight);
      size = c->sizeFor(screenWidth, screenHeight);
    }
    Rect full{0, 0, size.x, size.y};
    if (auto* r = root.getComponent<UIRect>()) {
      r->canvasRect_ = full;
      r->screenRect_ = onScreen;
    }
    float alpha = 1;
    if (auto* group = root.getComponent<CanvasGroup>()) alpha = group->alpha;
    for (const auto& comp : root.components())
      if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled())
        placed_.push_back({&root, g, UIFrame{onScreen, {s, s}, 0, alpha}});
    for (GameObject* child : root.children()) place(*child, full, origin, {1, 1}, s, screenHeight, alpha);
  }
}

void UISystem::drawPass(World& world, Renderer& renderer) {
  layout(world, renderer.width(), renderer.height(), true);
  for (const Placed& p : placed_) p.graphic->drawUI(renderer, p.frame);
}

// Climbs from the hit object to the first enabled target. The nearest canvas is the last object
// asked, so a press in a nested canvas doesn't reach handlers outside it.
Component* UISystem::handlerFor(GameObject* o) const {
  for (; o; o = o->parent()) {
    for (const auto& c : o->components())
      if (asTarget(c.get()) && c->isActiveAndEnabled()) return c.get();
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

UISystem::Hit UISystem::hitAt(World& world, Vec2 screen) {
  layout(world, Screen::width(), Screen::height());
  return hitLaidOut(screen);
}

UISystem::Hit UISystem::hitLaidOut(Vec2 screen) const {
  // The first match ends the search even if it has no handler, which is how a backdrop blocks what
  // lies below.
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
    if (it->graphic->raycastTarget && contains(it->frame.screen, screen)) return {it->object, handlerFor(it->object)};
  return {};
}

void UISystem::release(Pointer& p, bool over) {
  if (Component* c = p.target.get()) asTarget(c)->pointerUp(over);
  p.target.reset();
}

void UISystem::pointerDown(World& world, long id, Vec2 screen) {
  // A second down without an up ends the first press as not over, so its target isn't left held.
  if (auto it = pointers_.find(id); it != pointers_.end()) {
    release(it->second, false);
    pointers_.erase(it);
  }
  Pointer p;
  Component* target = hit(world, screen);
  p.target.reset(target);
  if (PointerTarget* t = asTarget(target)) {
    p.sliding = t->slides();
    p.over = true;
    t->pointerDown();
  }
  // Stored even with no target, so the mouse's later motion still counts as taken until the button
  // comes up.
  pointers_[id] = p;
}

void UISystem::pointerMove(World& world, long id, Vec2 screen) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  Component* under = hit(world, screen);
  // A sliding pointer lets go of what it leaves and presses the next sliding target it reaches;
  // between the two it goes on with an empty target.
  if (p.sliding) {
    if (under == p.target.get()) return;
    release(p, false);
    if (PointerTarget* t = asTarget(under); t && t->slides()) {
      p.target.reset(under);
      t->pointerDown();
    }
    return;
  }
  Component* target = p.target.get();
  if (!target) return;
  bool over = under == target;
  if (over == p.over) return;
  p.over = over;
  if (over) asTarget(target)->pointerEnter();
  else asTarget(target)->pointerExit();
}

void UISystem::pointerUp(World& world, long id, Vec2 screen) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Copied and erased first, so the map no longer holds this pointer while the target's pointerUp
  // runs.
  Pointer p = it->second;
  pointers_.erase(it);
  if (!p.target) return;
  // A sliding pointer's moves already keep its target under it, so its release counts as over;
  // others must end on the handler they pressed.
  release(p, p.sliding || hit(world, screen) == p.target.get());
}

bool UISystem::handleEvent(World& world, const SDL_Event& e) {
  // With 800 window points across a 1600 pixel Screen, x 100 becomes 200; a window that isn't
  // found leaves the numbers unscaled.
  auto fromWindow = [](Uint32 windowId, int x, int y) {
    int ww = 0, wh = 0;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &ww, &wh);
    // Window points may differ from drawn pixels (high-density screens).
    float sx = ww > 0 ? float(Screen::width()) / ww : 1.f, sy = wh > 0 ? float(Screen::height()) / wh : 1.f;
    return Vec2{x * sx, y * sy};
  };
  auto finger = [](const SDL_TouchFingerEvent& f) { return Vec2{f.x * Screen::width(), f.y * Screen::height()}; };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as made-up mouse events; the finger events carry them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      if (e.type == SDL_MOUSEBUTTONDOWN) pointerDown(world, kMouse, fromWindow(e.button.windowID, e.button.x, e.button.y));
      else pointerUp(world, kMouse, fromWindow(e.button.windowID, e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !pointers_.count(kMouse)) return false;
      pointerMove(world, kMouse, fromWindow(e.motion.windowID, e.motion.x, e.motion.y));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      if (e.type == SDL_FINGERDOWN) {
        Input::setLastDevice(InputSource::Touch);  // brings the touch controls back
        pointerDown(world, long(e.tfinger.fingerId), finger(e.tfinger));
      }
      else if (e.type == SDL_FINGERMOTION) pointerMove(world, long(e.tfinger.fingerId), finger(e.tfinger));
      else pointerUp(world, long(e.tfinger.fingerId), finger(e.tfinger));
      return true;
    case SDL_WINDOWEVENT:
      // The up events may never arrive once focus is lost, so held targets are let go here, as not
      // over, to keep controls from sticking.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (auto& [id, p] : pointers_) release(p, false);
        pointers_.clear();
      }
      return false;
    default:
      return false;
  }
}

void UISystem::sceneUnloaded(World&) {
  // Held pointers are dropped without a pointerUp. placed_ has plain pointers into the scene, so
  // it must not outlive it.
  pointers_.clear();
  placed_.clear();
}

}  // namespace wf
