#pragma once
// A button: a click (a press let go over it, or the runner's scripted click)
// calls every method bound in onClick, in order. While pressed, its target
// graphic (the first image or text on its object unless one is named) takes
// the pressed colour; not interactable, the disabled colour.
#include <vector>

#include "engine/input/Clickable.h"
#include "engine/scene/MethodBinding.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace wf {

class UIButton : public Component, public Clickable, public PointerTarget {
 public:
  std::vector<MethodBinding> onClick;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool firstFocus = false;  // where the keys' focus starts when its panel opens (FocusSystem)

  bool interactable() const override { return interactable_ && isActiveAndEnabled(); }
  void setInteractable(bool on);
  void click() override;
  bool pressed() const { return pressed_; }

  // The buttons enabled in the world now (for the keys' focus).
  static const std::vector<UIButton*>& live(const World& world);

  void onEnable() override;
  void onDisable() override;
  void pointerDown() override;
  void pointerExit() override;
  void pointerEnter() override;
  void pointerUp(bool over) override;

 private:
  friend struct UIButtonFields;
  Graphic* graphic() const;
  void refreshTint();
  bool interactable_ = true;
  bool pressed_ = false;
  bool held_ = false;  // a pointer is down on it (pressed_ only while also over it)
};

}  // namespace wf
