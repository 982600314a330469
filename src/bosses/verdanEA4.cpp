/*
 * Flies a thrown blade through a timed climb, halt and dive, and hurts the player when it touches
 * her. The first update starts Flight, which changes WalkX and Walky between its waits; update
 * copies them into the body's velocity each frame, so a new phase needs only new numbers. A
 * contact zeroes them and clears IsDetroy, which Flight reads at its end to decide whether to
 * remove the blade.
 */
#include "src/bosses/verdanEA4.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

void verdanEA4::start() {
  rig = getComponent<Body>();
  ani = getComponent<Animator>();
  Player = PlayerTarget::find(world()).object;
  GameObject* parent = gameObject().parent();
  // Both horizontal speeds are mirrored here, before the first update uses them: where facing
  // gives -1, 10 and 20 become -10 and -20.
  const float side = parent ? facing(*parent) : 1.f;
  WalkX *= side;
  NewWalkX *= side;
}

void verdanEA4::update() {
  if (!IsWait) {
    IsWait = true;
    startRoutine(Flight());
  }
  if (rig) rig->setVelocity({WalkX, Walky});
}

void verdanEA4::show(const Sprite& sprite) {
  if (auto* r = getComponent<SpriteRenderer>(); r && sprite) r->sprite = sprite;
}

Routine verdanEA4::Flight() {
  co_await wait(Time1);
  show(SpriteIdle);
  WalkX = Walky = 0;
  if (rig) rig->setConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
  co_await wait(Time2);
  show(SpriteDown);
  if (rig) rig->setConstraints(Constraints::FreezeRotation);
  WalkX = NewWalkX;
  Walky = NewWalkY;
  co_await wait(0.5f);
  if (IsDetroy) ObjDestroy();
}

void verdanEA4::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  if (Player)
    if (auto* health = Player->getComponent<HealthManager>())
      health->MinusHealth(
          {.damage = 10, .direction = gameObject().lossyScale().x, .knockBack = 5, .source = &gameObject()});
  if (AudioExplosion)
    if (SoundEffects* sound = SoundEffects::find(world())) sound->PlaySound(-1, 2, AudioExplosion);
  IsDetroy = false;
  if (ani) ani->setEnabled(true);
  WalkX = Walky = 0;
}

void verdanEA4::ObjDestroy() {
  if (leaving_) return;
  leaving_ = true;
  GameObject* parent = gameObject().parent();
  // Removals take effect at the end of the frame: siblings that asked for
  // theirs this same frame no longer count.
  int staying = 0;
  if (parent)
    for (GameObject* child : parent->children()) {
      auto* blade = child->getComponent<verdanEA4>();
      // This blade has already set leaving_, so it doesn't count itself. Of two blades, the first
      // to finish finds one staying and removes only itself; the second finds none and removes the
      // parent. A child of another kind counts until its own removal is asked for.
      staying += !child->removing() && !(blade && blade->leaving_);
    }
  if (parent && staying == 0) world().destroy(parent);
  else world().destroy(&gameObject());
}

}  // namespace wf

using wf::verdanEA4;

WF_COMPONENT(verdanEA4) {
  WF_FIELDS(SpriteIdle, SpriteDown, WalkX, Walky, NewWalkX, NewWalkY, IsWait, Time1, Time2, IsDetroy,
            AudioExplosion);
  WF_METHODS(ObjDestroy);
}
