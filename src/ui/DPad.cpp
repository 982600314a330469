#include "src/ui/DPad.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"

namespace wf {

void DPad::start() {
  UI = getComponent<UIImage>();
  anim = getComponent<Animator>();
  if (GameObject* pause = world().find("Pause-Button"))
    if (!pause->children().empty()) child = pause->children().front()->getComponent<UIImage>();
}

void DPad::update() {
  const struct {
    Key key;
    int number;
    const Sprite& sprite;
  } directions[] = {{Key::A, 1, Left}, {Key::D, 2, Right}, {Key::W, 3, Top}, {Key::S, 4, Bottom}};
  bool held = false;
  for (const auto& d : directions)
    if (Input::held(d.key)) {
      if (index != d.number) SetImage(d.sprite, d.number, false);
      held = true;
      break;
    }
  if (!held && !IsDefault) SetImage(Default, 0, true);
  if (UI && child) UI->setEnabled(child->isActiveAndEnabled());
}

void DPad::SetImage(const Sprite& sprite, int number, bool rest) {
  index = number;
  IsDefault = rest;
  if (anim) anim->play(rest ? "Dpad Down" : "Dpad Up");
  if (UI) UI->sprite = sprite;
}

}  // namespace wf

using wf::DPad;

WF_COMPONENT(DPad) {
  t.field("Default", &DPad::Default).field("Left", &DPad::Left).field("Right", &DPad::Right);
  t.field("Top", &DPad::Top).field("Bottom", &DPad::Bottom);
  t.field("IsDefault", &DPad::IsDefault).field("index", &DPad::index);
}
