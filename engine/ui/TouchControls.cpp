/*
 * Turns fingers on screen buttons into held keys, and sizes, fades and hides those buttons. A
 * press goes from the TouchButton's own pointer count to a count per key shared by the buttons,
 * and from there to Input as the Touch source. TouchControls records the rectangles below it once
 * in awake, and arrange works from that record, not from the current rectangles. update arranges
 * again when the size or side has changed, then sets the opacity and visibility.
 */
#include "engine/ui/TouchControls.h"

#include <algorithm>
#include <array>

#include "engine/input/KeyField.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace wf {

WF_COMPONENT(TouchButton) { WF_FIELDS(key, slide, pressedColor); }

WF_COMPONENT(TouchControls) {
  WF_FIELDS(buttonColor, labelColor, buttonSize, padSize, size, opacity, leftHanded);
}

namespace {
// Touch buttons holding each key: two buttons (or fingers) on one key hold it
// until the last lets go.
struct TouchHolds {
  std::array<int, int(Key::Count)> count{};
};

std::array<int, int(Key::Count)>& holders() { return runState<TouchHolds>().count; }

// Each press needs its release, or the key stays down. The count stops at zero, so a stray release
// can't cancel out the next press.
void hold(Key k, bool on) {
  int& n = holders()[size_t(k)];
  n = on ? n + 1 : (n > 0 ? n - 1 : 0);
  Input::setDown(InputSource::Touch, k, n > 0);
}
}  // namespace

void TouchButton::refreshTint() {
  if (auto* g = getComponent<Graphic>()) {
    Color c = pressedColor;
    Color base = g->color;
    // The pressed colour replaces the button's own while held.
    g->setTint(holds_ > 0 && base.r * base.g * base.b * base.a > 0
                   ? Color{c.r / base.r, c.g / base.g, c.b / base.b, c.a / base.a}
                   : Color{});
  }
}

void TouchButton::pointerDown() {
  // Only the first pointer holds the key; later ones just raise holds_, so this button counts once
  // in the shared count.
  if (holds_++ == 0) hold(key, true);
  refreshTint();
}

void TouchButton::pointerUp(bool) {
  // A pointer may still lift after onDisable has cleared the count; that release must not let go
  // of the key a second time.
  if (holds_ == 0) return;
  if (--holds_ == 0) hold(key, false);
  refreshTint();
}

// Gives back the button's single hold, however many pointers are on it, so a button disabled under
// a finger doesn't leave its key down.
void TouchButton::onDisable() {
  if (holds_ > 0) hold(key, false);
  holds_ = 0;
  refreshTint();
}

void TouchControls::awake() {
  // Must come before the rectangles are recorded below, or the standard buttons would be missing
  // from placings_.
  if (!gameObject().getComponentInChildren<TouchButton>(true)) buildStandardLayout();
  // The layout as built or loaded is the one every size and side starts from.
  std::vector<std::pair<GameObject*, bool>> todo;
  for (GameObject* child : gameObject().children()) todo.push_back({child, true});
  while (!todo.empty()) {
    auto [o, top] = todo.back();
    todo.pop_back();
    if (auto* r = o->getComponent<UIRect>())
      placings_.push_back({Ref<UIRect>(r), r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta, top});
    for (GameObject* child : o->children()) todo.push_back({child, false});
  }
  arrange();
  // Sets the fade and visibility at once, without waiting for the next regular update.
  update();
}

void TouchControls::update() {
  if (size != laidSize_ || leftHanded != laidLeft_) arrange();
  // The group's alpha is overwritten at every update, so a lasting fade has to be set through
  // opacity.
  alpha = std::clamp(opacity, 0.f, 1.f);
  show(Input::lastDevice() == InputSource::Touch);
}

void TouchControls::arrange() {
  laidSize_ = size;
  laidLeft_ = leftHanded;
  // The floor keeps a zero or negative size from collapsing or flipping the controls.
  const float k = std::max(0.1f, size);
  // Written from the recorded values each time, so changes don't pile up: a 170 button taken to
  // size 2 and back to 1 goes to 340 and returns to 170.
  for (Placing& p : placings_) {
    UIRect* r = p.rect.get();
    if (!r) continue;
    // Stretched parts follow their parent; the others grow and keep their distance in proportion.
    bool point = p.anchorMin == p.anchorMax;
    r->sizeDelta = point ? p.sizeDelta * k : p.sizeDelta;
    r->anchoredPosition = p.at * k;
    r->anchorMin = p.anchorMin;
    r->anchorMax = p.anchorMax;
    r->pivot = p.pivot;
    if (leftHanded && p.top && p.anchorMax.y < 0.5f) {
      r->anchorMin.x = 1 - p.anchorMax.x;
      r->anchorMax.x = 1 - p.anchorMin.x;
      r->pivot.x = 1 - p.pivot.x;
      r->anchoredPosition.x = -r->anchoredPosition.x;
    }
  }
}

void TouchControls::show(bool shown) {
  // The starting value of -1 equals neither 0 nor 1, so the first call reaches the children. After
  // that they are touched only when the state changes.
  if (shown_ == int(shown)) return;
  shown_ = shown;
  for (GameObject* child : gameObject().children()) child->setActive(shown);
}

// Reads the base sizes and colours while building, so changing them later doesn't alter buttons
// already made; size, in contrast, works at any time.
void TouchControls::buildStandardLayout() {
  World& w = world();
  auto add = [&](const std::string& name, Key key, const std::string& label, Vec2 anchor, Vec2 at, float size,
                 bool slide) {
    GameObject* o = w.createObject(name, &gameObject());
    auto* r = o->addComponent<UIRect>();
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = at;
    r->sizeDelta = slide ? Vec2{size - 8, size - 8} : Vec2{size, size};  // a hair between the pad's arms
    auto* img = o->addComponent<UIImage>();
    img->shape = slide ? UIShape::Rectangle : UIShape::Ellipse;
    img->color = buttonColor;
    auto* b = o->addComponent<TouchButton>();
    b->key = key;
    b->slide = slide;
    GameObject* text = w.createObject("Label", o);
    auto* tr = text->addComponent<UIRect>();
    tr->stretch();
    auto* t = text->addComponent<UIText>();
    t->text = label;
    // The label scales with its button: 170 gives 64.6, cut to 64.
    t->fontSize = int(size * 0.38f);
    t->bold = true;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = labelColor;
    t->raycastTarget = false;
  };
  const Vec2 bottomLeft{0, 0}, bottomRight{1, 0}, topRight{1, 1};
  float p = padSize, s = buttonSize;
  // The pad is three arms across, starting 60 from both edges: a padSize of 150 puts its centre at
  // 285 and the left arm's centre at 135.
  Vec2 pad{60 + 1.5f * p, 60 + 1.5f * p};  // the pad's centre from the bottom-left corner
  add("Left", Key::A, "\u25C0", bottomLeft, pad + Vec2{-p, 0}, p, true);
  add("Right", Key::D, "\u25B6", bottomLeft, pad + Vec2{p, 0}, p, true);
  add("Up", Key::W, "\u25B2", bottomLeft, pad + Vec2{0, p}, p, true);
  add("Down", Key::S, "\u25BC", bottomLeft, pad + Vec2{0, -p}, p, true);
  // The offset is the margin plus half the button: at buttonSize 170 the button is 204 across with
  // its centre 162 from both edges, leaving 60 clear.
  add("Jump", Key::Space, "\u2191", bottomRight, {-60 - s * 0.6f, 60 + s * 0.6f}, s * 1.2f, false);
  add("J", Key::J, "J", bottomRight, {-100 - s * 1.8f, 50 + s * 0.5f}, s, false);
  add("K", Key::K, "K", bottomRight, {-60 - s * 0.6f, 100 + s * 1.8f}, s, false);
  add("L", Key::L, "L", bottomRight, {-100 - s * 1.8f, 90 + s * 1.6f}, s, false);
  add("I", Key::I, "I", bottomRight, {-140 - s * 3.0f, 50 + s * 0.5f}, s, false);
  add("Pause", Key::Escape, "II", topRight, {-40 - s * 0.35f, -40 - s * 0.35f}, s * 0.7f, false);
}

}  // namespace wf
