#pragma once
// A thrown projectile of a fighter's attack: flies up and forward, pauses,
// then swoops down and forward; 10 damage on each contact with the player,
// one for each of her colliders it meets.
// It sits on a child of the attack's template, whose root carries the facing.
#include "engine/audio/AudioClip.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class Body;

class verdanEA4 : public Component {
 public:
  Ref<Body> rig;
  Sprite SpriteIdle, SpriteDown;
  float WalkX = 10, Walky = 10;
  float NewWalkX = 20, NewWalkY = -20;
  bool IsWait = false;
  float Time1 = 0.5f, Time2 = 0.2f;
  bool IsDetroy = true;
  Ref<GameObject> Player;
  AudioClip AudioExplosion;
  Ref<Animator> ani;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  // The last projectile of its template takes the template with it.
  void ObjDestroy();

 private:
  Routine Flight();
  void show(const Sprite& sprite);
  bool leaving_ = false;   // removal asked for
};

}  // namespace wf
