#pragma once
// The melee fighter's strike: a ray from its hand that hurts the player, and
// the energy effects its attacks fire.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Template.h"

namespace wf {

class HealthManager;
class WitEnemys;

class EnemyDames : public Component {
 public:
  Ref<GameObject> Right;
  TemplateRef EffectDame;
  Ref<GameObject> player;
  Ref<HealthManager> hm;
  float WaitTimeAttack = 1;
  // Entry i: the attack number that fires effect i, its template, its offset
  // from the hand (x mirrored by the facing) and whether it appears on the player.
  std::vector<int> IsUsedAttack;
  // Entry k: the (minimum, maximum) distance band of distance attack k.
  std::vector<Vec2> Distances;
  std::vector<Vec2> FixEffectPositions;
  std::vector<TemplateRef> EffectAttacks;
  std::vector<bool> PPlayer;

  void start() override;

  // One strike; with `fix` it lands even when the ray misses.
  void RayCastDame(float Distace, int Dame, bool fix);
  void IntEffectAttack();
};

}  // namespace wf
