/*
 * Counts the solid colliders on the button in three groups and treats it as pressed while the sum
 * is above zero. Enter and exit update the counts, then setPressed passes a real change on to the
 * linked body, the cap and the sound.
 */
#include "src/level/blackButton.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "src/core/Library.h"

namespace wf {

void blackButton::start() {
  if (obj) body_ = obj->getComponent<Body>();
  cap_ = getComponent<SpriteRenderer>();
  // setPressed ignores a state that is already current, and the button begins as released, so the
  // held body and black cap must be set here.
  if (body_) body_->setConstraints(Constraints::FreezeAll);
  if (cap_) cap_->color = Library::HexColor("#000000FF");
}

void blackButton::onTriggerEnter(Collider& other) {
  if (other.isTrigger()) return;  // markers and zones weigh nothing
  GameObject& what = other.gameObject();
  // Picks the counter by reference; the exit must sort by the same tags, or a count would never
  // return to zero.
  int& kind = what.compareTag("Player") ? players_ : what.compareTag("box") ? boxes_ : others_;
  ++kind;
  IsPlayer = players_ > 0;
  isBox = boxes_ > 0;
  setPressed(true);
}

void blackButton::onTriggerExit(Collider& other) {
  if (other.isTrigger()) return;
  GameObject& what = other.gameObject();
  int& kind = what.compareTag("Player") ? players_ : what.compareTag("box") ? boxes_ : others_;
  // An exit whose entry was not counted must not push the count below zero and hide a later press.
  kind = std::max(0, kind - 1);
  IsPlayer = players_ > 0;
  isBox = boxes_ > 0;
  setPressed(players_ + boxes_ + others_ > 0);
}

void blackButton::setPressed(bool pressed) {
  // A second collider arriving, or one of two leaving, changes nothing and plays no sound.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (body_) {
    Constraints free = freezeX ? Constraints::FreezePositionX : freezeY ? Constraints::FreezePositionY : Constraints::None;
    body_->setConstraints(pressed ? free | Constraints::FreezeRotation : Constraints::FreezeAll);
  }
  if (cap_) {
    cap_->color = Library::HexColor(pressed ? "#00A0FFFF" : "#000000FF");
    if (Sprite look = pressed ? down : up) cap_->sprite = look;
  }
  if (press)
    if (auto* source = getComponent<AudioSource>()) source->play(press);
}

}  // namespace wf

using wf::blackButton;

WF_COMPONENT(blackButton) { WF_FIELDS(obj, freezeX, freezeY, IsPlayer, isBox, up, down, press); }
