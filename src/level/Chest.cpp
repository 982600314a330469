/*
 * Opens once, at the first touch by the player: the dragon's box collider turns solid, the clip
 * plays, the open chest is spawned and this one is removed.
 */
#include "src/level/Chest.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "src/player/SoundPlayer.h"

namespace wf {

// Replaces whatever the field held; if no dragon is found, the chest still opens and just skips
// the collider.
void Chest::start() { dragon = world().find("dragon"); }

void Chest::onTriggerEnter(Collider& other) {
  if (taken_ || !other.gameObject().compareTag("Player")) return;
  taken_ = true;
  if (dragon)
    if (auto* box = dragon->getComponent<BoxCollider>()) box->setTrigger(false);
  if (clip)
    if (SoundEffects* sf = SoundEffects::find(world())) sf->PlaySound(0, SoundEffects::kPickupChannel, clip);
  if (const Template* open = opened.get()) world().spawn(*open, gameObject().position());
  world().destroy(&gameObject());
}

}  // namespace wf

using wf::Chest;

WF_COMPONENT(Chest) { WF_FIELDS(dragon, clip, opened); }
