/*
 * Turns pointer presses and direct calls into clicks, and keeps the target graphic's tint in step
 * with the state. pointerDown starts a press, exit and enter change only whether it shows, and
 * pointerUp clicks if the press began here and ends over the button. Enabled buttons also keep
 * themselves in a list in the world's run state.
 */
#include "engine/ui/UIButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace wf {

// A friend of UIButton, so the registration below can reach the private field.
struct UIButtonFields {
  static constexpr bool UIButton::*interactable = &UIButton::interactable_;
};

WF_COMPONENT(UIButton) {
  t.field("interactable", UIButtonFields::interactable);
  WF_FIELDS(onClick, targetGraphic, normalColor, pressedColor, disabledColor, firstFocus);
  t.method("Click", &UIButton::click);
}

namespace {
struct LiveButtons {
  std::vector<UIButton*> list;
};
}  // namespace

// Returns the list itself: enabling or disabling a button changes it, so a loop over it must do
// neither.
const std::vector<UIButton*>& UIButton::live(const World& world) { return world.runState<LiveButtons>().list; }

void UIButton::onEnable() {
  world().runState<LiveButtons>().list.push_back(this);
  refreshTint();
}

Graphic* UIButton::graphic() const { return targetGraphic ? targetGraphic.get() : getComponent<Graphic>(); }

void UIButton::refreshTint() {
  if (Graphic* g = graphic()) g->setTint(!interactable_ ? disabledColor : (pressed_ ? pressedColor : normalColor));
}

void UIButton::setInteractable(bool on) {
  interactable_ = on;
  // Dropping held_ also ends a press under way: its release won't click, even if the button is
  // interactable again by then.
  if (!on) pressed_ = held_ = false;
  refreshTint();
}

void UIButton::click() {
  if (!interactable()) return;
  // A bound method may close the button's own panel: work on a copy.
  std::vector<MethodBinding> calls = onClick;
  for (const auto& b : calls) b.call();
}

void UIButton::onDisable() {
  std::erase(world().runState<LiveButtons>().list, this);
  pressed_ = held_ = false;
  refreshTint();
}

void UIButton::pointerDown() {
  if (!interactable()) return;
  held_ = pressed_ = true;
  refreshTint();
}

void UIButton::pointerExit() {
  pressed_ = false;
  refreshTint();
}

void UIButton::pointerEnter() {
  pressed_ = held_ && interactable();
  refreshTint();
}

void UIButton::pointerUp(bool over) {
  // Kept aside because the state is cleared before the click runs its bound methods.
  bool wasHeld = held_;
  held_ = pressed_ = false;
  refreshTint();
  if (wasHeld && over && interactable()) {
    PointerClicks::report(gameObject());
    click();
  }
}

}  // namespace wf
