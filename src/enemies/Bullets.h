#pragma once
// The auto-gunner's shot: a flying bullet that stops and bursts on the player
// (hurting again for each new frame of its burst while the player stays in
// it), or a beam that grows from the gun and hurts where its tip touches.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;
class SpriteRenderer;

class Bullets : public Component {
 public:
  Ref<wf::Body> rig;
  Ref<Animator> anim;
  Ref<SpriteRenderer> sr, EndSR;
  float Speed = 0;        // a bullet's speed; a beam's growth of its body per frame
  float TotalSprite = 1;  // frames of the burst, for its hits
  float TimeDestroy = 1;
  int Damage = 0;
  int Current = 0;
  int Total = 0;
  int DefSprite = 0;
  Vec2 DefPosition;
  bool IsPlayer = false;
  bool IsDerectionPlayer = false;
  bool IsSingle = true;
  bool IsExplosion = true;
  bool IsHandleSpriteAttack = false;
  Ref<GameObject> player;
  Ref<GameObject> Body;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onDestroy() override;

  // Animation events: the burst's hits, one per new frame; the burst's end.
  void HandleAttackSprite(int totalSprite);
  void OnDestroy();
  // The delayed end of the shot's life.
  void AutoDestroy();
  void HandleDamage();

 private:
  void growBeam();
  void hitPerSprite();
};

}  // namespace wf
