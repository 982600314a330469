#pragma once
// A fighter's energy effect: a ball that flies and explodes on the player, or
// a beam that grows from the fighter to its reach and tests once along it. Its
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
  float Speed = 30;  // a ball's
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
  // The reach of the fighter's current attack; false when it has none.
  bool reach(float& distance) const;
  Routine BeamTest();
  Routine RemoveAfter();
  Routine Explode();

  float bornAt_ = 0;
  float drawnReach_ = 0;
};

}  // namespace wf
