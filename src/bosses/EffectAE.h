#pragma once
// A fighter's energy effect: a ball that flies and explodes on the player, or
// a beam that grows from the fighter and tests once along its length. Its
// damage comes from the attack table of the fighter that fired it.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class Animator;
class Body;
class EnemyDames;
class SpriteRenderer;
class WitEnemys;

class EffectAE : public Component {
 public:
  Ref<WitEnemys> we;
  Ref<EnemyDames> ed;
  bool Single = false;
  bool Explosion = true;
  Ref<Body> rig;
  Ref<Animator> ani;
  Vec2 FixlocalScale;
  bool IsPlayer = false;
  bool IsExplosion = false;
  float Speed = 30;
  float TimeDestroy = 0.5f;
  float WaitExplosion = 0.1f;
  int index = 0;
  Ref<GameObject> body, end;
  Ref<SpriteRenderer> SpriteBody, SpriteEnd;
  AudioClip AudioExplosion;
  bool StopAudioEnemy = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // The hit on the player whose collider this is; false when the fighter or
  // its table entry for the attack is gone (nothing is dealt then).
  bool HandleAttack(Collider& player);
  void ObjDestroy();

 private:
  Routine BeamTest();
  Routine RemoveAfter();
  Routine Explode();
};

}  // namespace wf
