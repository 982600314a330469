#pragma once
// Menus without a pointer: one button at a time has the focus, shown by gold
// corners around it while the keyboard or the gamepad is the device used
// last. The arrow codes move it (Left and Right through the buttons in
// reading order — rows from the top, each from the left — Up and Down to
// the nearest button above or below), Enter clicks it. Only the buttons a
// finger could press take part: active, interactable, and on top where
// their centre is (a panel over the menu keeps the focus inside it). When
// the focused one goes, the focus starts again on the button marked
// `firstFocus`, or else on the first in reading order. A press that clicks a
// button is taken (Input::takePresses): the game does not read it too.
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace wf {

class UIButton;
class UISystem;

class FocusSystem : public System, public DrawPass {
 public:
  explicit FocusSystem(UISystem& ui) : ui_(ui) {}

  void beginFrame(World& world) override;
  void drawPass(World& world, Renderer& renderer) override;
  void sceneUnloaded(World&) override;
  void dump(nlohmann::json& out) const override;

  // The button with the focus (null: none), and whether it shows.
  UIButton* focused() const { return focused_.get(); }
  static bool shown();
  // The buttons a finger could press now, in reading order (lays the UI out).
  std::vector<UIButton*> reachable(World& world, int screenWidth, int screenHeight);

 private:
  UIButton* next(const std::vector<UIButton*>& order, int step) const;
  UIButton* nearest(const std::vector<UIButton*>& order, float direction) const;
  UISystem& ui_;
  Ref<UIButton> focused_;
};

}  // namespace wf
