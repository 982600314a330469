/*
 * Picks the pad's picture from the direction keys held. start settles whether up and down take
 * part and, on foot, puts the bar's sprites in place of the cross's, so that update and SetImage
 * serve both shapes alike. index and IsDefault remember what is shown, so the sprite and animation
 * are set only on a change.
 */
#include "src/ui/DPad.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "src/player/Config.h"

namespace wf {

void DPad::start() {
  UI = getComponent<UIImage>();
  anim = getComponent<Animator>();
  if (GameObject* pause = world().find("Pause-Button"))
    if (!pause->children().empty()) child = pause->children().front()->getComponent<UIImage>();
  GameObject* level = world().find("Config");
  Config* config = level ? level->getComponent<Config>() : nullptr;
  // A level without a Config keeps the full cross.
  UpDown = !config || config->IsFly;
  if (UpDown) return;
  for (const char* arm : {"Up", "Down"})
    if (GameObject* o = gameObject().findChild(arm)) o->setActive(false);
  // The bar keeps the cross's bottom edge, below the ground the fighter stands on.
  if (auto* rect = getComponent<UIRect>(); rect && Bar) {
    float h = rect->sizeDelta.x * Bar->sizeUnits().y / Bar->sizeUnits().x;
    // With the pivot in the middle, a lower rect lifts its bottom edge by half the lost height, so
    // y drops by that much. From 200 by 200 to a height of 80, y goes down 60. This has to come
    // before the old height is overwritten.
    rect->anchoredPosition.y -= (rect->sizeDelta.y - h) / 2;
    rect->sizeDelta.y = h;
  }
  Default = Bar;
  Left = BarLeft;
  Right = BarRight;
  SetImage(Default, 0, true);
}

void DPad::update() {
  const struct {
    Key key;
    int number;
    const Sprite& sprite;
  } directions[] = {{Key::A, 1, Left}, {Key::D, 2, Right}, {Key::W, 3, Top}, {Key::S, 4, Bottom}};
  bool held = false;
  for (const auto& d : directions)
    if (Input::held(d.key) && (UpDown || d.number <= 2)) {
      // Going straight from one key to another changes the number, so the new arm lights without a
      // rest between.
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
  WF_FIELDS(Default, Left, Right, Top, Bottom, Bar, BarLeft, BarRight, UpDown, IsDefault, index);
}
