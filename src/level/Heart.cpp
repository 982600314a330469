/*
 * Plays two roles, told apart by whether the parent has an EnemysHealth. The dropper goes through
 * two steps in update: it notes the place and detaches when the enemy dies, then spawns the pickup
 * once the enemy object is gone. The pickup does nothing in update and acts on touch alone.
 */
#include "src/level/Heart.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/PitFall.h"
#include "src/player/SoundPlayer.h"

namespace wf {

void Heart::start() {
  if (GameObject* parent = gameObject().parent()) eh = parent->getComponent<EnemysHealth>();
}

void Heart::update() {
  if (eh) {
    if (eh->IsDead && !IsDead) {
      // The place is read while the enemy still exists, and the detaching keeps this object from
      // being removed along with it.
      position = PitFall::DropPlace(eh->gameObject());
      gameObject().setParent(nullptr);
      IsDead = true;
    }
  } else if (IsDead) {
    // eh reads as none once the enemy has been removed, which is what leads here.
    if (const Template* pickup = obj.get()) world().spawn(*pickup, position);
    world().destroy(&gameObject());
  }
}

void Heart::onTriggerEnter(Collider& other) {
  // The first two tests keep a dropper from being collected, both before and after its enemy dies.
  if (eh || IsDead || taken_ || !other.gameObject().compareTag("Player")) return;
  taken_ = true;
  // A heart with no parent removes itself.
  GameObject* pickup = gameObject().parent() ? gameObject().parent() : &gameObject();
  Library::setHeart(Library::heart() + 1);
  if (GameObject* t = world().find("THeart"))
    if (auto* text = t->getComponent<UIText>()) text->setFormatted("{0:00}", Library::heart());
  if (GameObject* icon = world().find("IHeart"))
    if (auto* ani = icon->getComponent<Animator>()) ani->setTrigger("Plus");
  if (clip)
    if (SoundEffects* sf = SoundEffects::find(world())) sf->PlaySound(0, SoundEffects::kPickupChannel, clip);
  world().destroy(pickup);
}

}  // namespace wf

using wf::Heart;

WF_COMPONENT(Heart) {
  WF_FIELDS(obj, position, IsDead, clip);
}
