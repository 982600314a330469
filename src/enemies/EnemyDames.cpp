/*
 * Casts a strike from the fighter's hand and spawns the effects that belong to its attacks. Both
 * work from Right, or from the object's own position without it, and mirror with the facing.
 * IntEffectAttack reads CurrentAttack from the WitEnemys on the same object, so it must run while
 * that attack is still set.
 */
#include "src/enemies/EnemyDames.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "src/bosses/EffectAE.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/WitEnemys.h"
#include "src/player/HealthManager.h"

namespace wf {

void EnemyDames::start() {
  Right = gameObject().findChild("Right");
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  hm = target.health;
}

void EnemyDames::RayCastDame(float Distace, int Dame, bool fix) {
  GameObject& self = gameObject();
  const float side = facing(self);
  Vec2 from = Right ? Right->position() : self.position();
  RaycastHit hit = Physics::raycast(from, {side, 0}, Distace, Layers::mask({"Player"}));
  Vec2 spark;
  // A hit point of exactly (0, 0) counts as no point. Then only fix, with a player present, lets
  // the strike land; otherwise it ends here, before effect and damage.
  if (hit && hit.point != Vec2{}) spark = hit.point;
  else if (fix && player) spark = player->position();
  else return;
  if (const Template* effect = EffectDame.get()) {
    GameObject* copy = world().spawn(*effect, spark);
    copy->setLocalScale(self.localScale());
  }
  // Damage does not depend on the effect: without an EffectDame template the strike still hurts.
  if (hm) hm->MinusHealth({.damage = Dame, .direction = side, .knockBack = 5, .showEffect = false, .source = &self});
}

void EnemyDames::IntEffectAttack() {
  auto* fighter = getComponent<WitEnemys>();
  if (!fighter) return;
  // The first matching entry wins. With IsUsedAttack {3, 5} and attack 5, i is 1 and
  // EffectAttacks[1] is fired. PPlayer and FixEffectPositions may be shorter: a missing entry
  // means not on the player and no offset.
  size_t i = 0;
  while (i < IsUsedAttack.size() && IsUsedAttack[i] != fighter->CurrentAttack) ++i;
  if (i == IsUsedAttack.size() || i >= EffectAttacks.size()) return;
  const Template* effect = EffectAttacks[i].get();
  if (!effect) return;
  GameObject& self = gameObject();
  bool onPlayer = i < PPlayer.size() && PPlayer[i];
  Vec2 anchor = onPlayer && player ? player->position() : Right ? Right->position() : self.position();
  Vec2 o = i < FixEffectPositions.size() ? FixEffectPositions[i] : Vec2{};
  // An offset of (2, 1) at facing -1 puts the effect 2 to the left of the anchor and 1 above it.
  GameObject* copy = world().spawn(*effect, {anchor.x + o.x * facing(self), anchor.y + o.y});
  copy->setLocalScale(self.localScale());
  if (auto* energy = copy->getComponent<EffectAE>()) energy->we = fighter;
}

}  // namespace wf

using wf::EnemyDames;

WF_COMPONENT(EnemyDames) {
  WF_FIELDS(Right, EffectDame, WaitTimeAttack, IsUsedAttack, Distances, FixEffectPositions, EffectAttacks,
            PPlayer);
  WF_METHODS(IntEffectAttack);
}
