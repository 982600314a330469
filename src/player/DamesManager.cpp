/*
 * Turns the current attack into damage on enemies. HandleDames looks up that attack's entries and
 * handleAttackDame sweeps a box for targets, while projectiles skip the sweep and enter through
 * HandleDamageIndex. Both ways end in HandledMinus, which rolls the damage, hands it to the
 * enemy's health component and hangs an HMHandle number on its bar. The three tables share one
 * zero-based index, the attack number less one, and PowerManager replaces them when the level
 * changes.
 */
#include "src/player/DamesManager.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/core/PerObject.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"

namespace wf {

bool DamesManager::IsEnemyTag(const std::string& tag) { return tag == "Enemys" || tag == "Enmitys" || tag == "Bird"; }

bool DamesManager::IsHeavy(int index) { return index == 2 || index == 5 || index == 6; }

void DamesManager::start() {
  ctl = getComponent<Controller>();
  hm = getComponent<HealthManager>();
}

// An index outside the table gives 0, which HandledMinus takes as no hit at all. The product is
// cut to a whole number: 25 at a PlusDame of 1.5 gives 37.
int DamesManager::baseDamage(int index) const {
  if (index < 0 || index >= int(dames.size())) return 0;
  float plus = ctl ? ctl->PlusDame : 1.f;
  return int(plus * float(dames[index]));
}

void DamesManager::HandleDames() {
  if (!ctl) return;
  // With no attack in progress CurrentAttack is 0, so the index is -1 and the strike ends here. A
  // missing distance entry counts as no reach, a missing single entry as hitting several enemies.
  int i = ctl->CurrentAttack - 1;
  if (i < 0) return;
  float reach = i < int(distances.size()) ? distances[i] : 0.f;
  bool one = i < int(single.size()) && single[i];
  handleAttackDame(reach, baseDamage(i), one, fixDirection && ctl->CurrentAttack == 7, IsHeavy(i));
}

void DamesManager::handleAttackDame(float distance, int Minus, bool CastSingle, bool tall, bool heavy) {
  GameObject& self = gameObject();
  float facing = ctl ? ctl->facing() : 1.f;
  Vec2 center;
  float height;
  if (tall) {
    float w = 0;
    if (auto* box = self.getComponent<BoxCollider>()) w = box->size().x;
    // The tall box starts behind the player and sweeps forward through them. With distance 4,
    // width 1 and facing right, its centre goes from 1 behind to 3 ahead.
    center = {self.position().x - (distance * 0.5f - w) * facing, self.position().y};
    height = 10;
  } else {
    center = Attack ? Attack->position() : self.position();
    height = 0.2f;
  }
  auto hits = nearestHitPerObject(Physics::boxCastAll(center, {1, height}, 0, {facing, 0}, distance, LayerMask::everything()));
  for (const RaycastHit& hit : hits) {
    // The cast takes in all layers, so the tag does the filtering. Scenery is skipped before the
    // break below and can't use up a single-target strike.
    if (!IsEnemyTag(hit.collider->gameObject().tag())) continue;
    HandledMinus(&hit, *hit.collider, Minus, heavy);
    if (CastSingle) break;
  }
}

void DamesManager::HandleDamageIndex(Collider& other, int index) {
  HandledMinus(nullptr, other, baseDamage(index), IsHeavy(index));
}

// Rolls a percentage around 100, replaced by a higher one on a critical; a larger lucky makes
// criticals rarer. A base of 50 at 160 percent deals 80. The percentage is returned too, because
// HMHandle tells a critical by it: ordinary rolls stay well under its limit of 150.
std::pair<int, int> DamesManager::HandleNumberMinus(int Minus) {
  int percent = Random::range(80, 120);
  if (Random::range(0, Library::run().lucky) == 0) percent = Random::range(150, 180);
  int damage = int(float(Minus) / 100.f * float(percent));
  return {percent, damage};
}

void DamesManager::HandledMinus(const RaycastHit* hit, Collider& other, int Minus, bool heavy) {
  // Zero damage leaves no trace: no spark, no number and no call to the enemy's health.
  if (Minus == 0) return;
  GameObject& target = other.gameObject();
  Vec2 point = hit ? hit->point : target.position();
  auto [percent, damage] = HandleNumberMinus(Minus);
  float facing = ctl ? ctl->facing() : 1.f;
  const char* barName;
  float offset;
  // The two health components differ in who shows the effect: for "Enemys" the spark is spawned
  // here, while for the other tags its position goes along with the hit, 0.3 further in the facing
  // direction.
  if (target.tag() == "Enemys") {
    if (auto* health = target.getComponent<EnemysHealth>())
      health->ChangedHealth(Hit{.damage = damage, .source = &gameObject(), .heavy = heavy});
    if (hm)
      if (const Template* spark = hm->minusHealth.get()) world().spawn(*spark, point);
    barName = "HealthBar";
    offset = 1;
  } else {
    if (auto* health = target.getComponent<EnmitysHealth>())
      health->MinusHealth(
          {.damage = damage, .effectAt = {point.x + 0.3f * facing, point.y}, .source = &gameObject(), .heavy = heavy});
    barName = "Health Bar";
    offset = 0.25f;
  }
  GameObject* bar = target.findChild(barName);
  const Template* text = HMText.get();
  // The damage has been dealt by now, so a missing bar or text template costs only the number.
  if (!bar || !text) return;
  GameObject* number = world().spawn(*text, bar->position());
  number->setParent(bar, false);
  number->setLocalPosition({0, offset});
  // The enemy's x scale is multiplied in so that a mirrored enemy doesn't mirror the digits: -1 on
  // the enemy and -0.01 here cancel out.
  float enemyScale = bar->parent() ? bar->parent()->localScale().x : 1.f;
  number->setLocalScale({enemyScale * 0.01f, 0.01f});
  if (auto* handle = number->getComponent<HMHandle>()) {
    // HMHandle::start builds its text from these two values, so they have to be set before it
    // runs.
    handle->Minus = damage;
    handle->percent = percent;
  }
}

// ---------------------------------------------------------------- floating number

void HMHandle::start() {
  if (auto* body = getComponent<Body>()) body->setVelocity({body->velocity().x, 14});
  auto* text = getComponent<UIText>();
  if (percent >= 150) {
    prefix = "Critical\n";
    if (text) text->lineSpacing = 0.8f;
    Vec2 p = gameObject().position();
    gameObject().setPosition({p.x, p.y + 0.5f});
  }
  if (text) {
    // Random digits are appended to make the figure look bigger: damage 80 with a roll of 7 reads
    // "-8007". The damage dealt is not affected.
    text->text = prefix + "-" + format("{0:00}{1:00}", Minus, Random::range(0, 100));
    // Harder rolls print larger: size 50 at 120 percent becomes 60.
    text->fontSize = int(float(text->fontSize) / 100.f * float(percent));
  }
  world().destroy(&gameObject(), TimeDestroy);
}

// Repeats the mirror correction every frame, since the enemy can turn while the number is still
// showing. The parent is the bar and the bar's parent is the enemy.
void HMHandle::update() {
  GameObject* bar = gameObject().parent();
  GameObject* enemy = bar ? bar->parent() : nullptr;
  float x = enemy ? enemy->localScale().x : 1.f;
  gameObject().setLocalScale({x * 0.01f, 0.01f});
}

}  // namespace wf

using wf::DamesManager;
using wf::HMHandle;

WF_COMPONENT(DamesManager) {
  WF_FIELDS(dames, distances, single, fixDirection, Attack, HMText);
  WF_METHODS(HandleDames);
}

WF_COMPONENT(HMHandle) {
  WF_FIELDS(Minus, percent, TimeDestroy, prefix);
}
