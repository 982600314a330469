/*
 * Walks the gunner, chooses its facing and starts its two attacks. Each frame update probes the
 * road ahead and the player's zone, then sets velocity, facing and the animator from them.
 * CurrentAttack is the shared state: while it is not 0 the gunner stands still, and InstallBullet
 * and HandleAttack look up their damage by it, so EndAttack has to come after them. IsAttack is a
 * separate gate, opened again by a timer, that spaces out the gun's shots.
 */
#include "src/enemies/EnemyAuto.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/Bullets.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
// Numbers for CurrentAttack and the animator's "Attacks", where 0 means no attack. They also pick
// the damage, counted from 1: the gun takes Damages[0].
constexpr int kGun = 1, kCloseAttack = 2;
constexpr float kReach = 1;
constexpr float kRoadProbe = 0.1f;
constexpr int kDeathClip = 1, kDeathChannel = 1;

// A limit's box in the world: where it stands and how big it is there.
Vec2 limitSize(const GameObject* limit) {
  // A limit without a box counts as a point. The scale's sign is dropped so that a mirrored limit
  // still has a positive size.
  auto* box = limit ? limit->getComponent<BoxCollider>() : nullptr;
  if (!box) return {0, 0};
  const Vec2 scale = limit->lossyScale();
  return {box->size().x * std::fabs(scale.x), box->size().y * std::fabs(scale.y)};
}
}  // namespace

void EnemyAuto::onEnable() {
  // A leftover attack number would hold the gunner still, and a leftover IsAttack would keep the
  // gun from starting.
  CurrentAttack = 0;
  IsAttack = false;
}

void EnemyAuto::start() {
  rig = getComponent<Body>();
  anim = getComponent<Animator>();
  eh = getComponent<EnemysHealth>();
  sf = SoundEffects::find(world());
  const PlayerTarget target = PlayerTarget::find(world());
  player = target.object;
  hm = target.health;
  if (!Right) Right = gameObject().findChild("Right");
  Temp = world().find("Temp");
}

bool EnemyAuto::IsEndRoad() const { return touches(Right, kRoadProbe, Layers::mask({"Ground-FX"})); }

bool EnemyAuto::HandlePlayerPosition() const {
  if (!player || !LimitLeft || !LimitRight || !LimitTop || !LimitBottom) return false;
  const Vec2 p = player->position();
  // The side limits take off their full width, the top and bottom ones half their height. A left
  // limit at x 0 and 2 wide lets the zone begin past 2; a top limit at y 10 and 2 high ends it
  // below 9.
  return p.x > LimitLeft->position().x + limitSize(LimitLeft).x &&
         p.x < LimitRight->position().x - limitSize(LimitRight).x &&
         p.y < LimitTop->position().y - limitSize(LimitTop).y / 2 &&
         p.y > LimitBottom->position().y + limitSize(LimitBottom).y / 2;
}

void EnemyAuto::update() {
  if (!anim || !eh) return;
  GameObject& self = gameObject();
  const bool w = IsEndRoad(), z = HandlePlayerPosition();
  anim->setFloat("Speed", 1);

  if (CurrentAttack != 0) {
    if (rig) rig->setVelocity({0, 0});
  } else {
    setVelocityX(rig, Speed * facing(self));
    // IsAttack is raised in the same frame, so the next frame cannot start a second routine while
    // the first still waits.
    if (!IsAttack && !IsNearPlayer) {
      startRoutine(WaitStartAttack(kGun));
      IsAttack = true;
    }
  }

  // With the player in the zone a wall or edge does not turn the gunner, because its facing then
  // follows the player.
  if (!z && w) {
    turnAround(self);
  } else if (z && eh->CurrentHealth != 0) {
    // A true z implies a player, so no null check is needed here. At x 10 with the player at 7, dx
    // is 3: out of reach, so it faces -1.
    const float dx = self.position().x - player->position().x;
    if (std::fabs(dx) <= kReach) {
      if (rig) rig->setVelocity({0, 0});
      anim->setFloat("Speed", 0);
      if (UsedAttack2 && CurrentAttack == 0 && !eh->IsDead) {
        IsNearPlayer = true;
        StartAttack(kCloseAttack);
      }
    } else {
      IsNearPlayer = false;
      setFacing(self, dx <= 0 ? 1.f : -1.f);
    }
  }

  // IsPlaySound lets the death sound start once, though this branch runs again each frame while
  // health stays 0.
  if (eh->CurrentHealth == 0) {
    if (!IsPlaySound) {
      IsPlaySound = true;
      if (sf) sf->PlaySound(kDeathClip, kDeathChannel);
    }
    if (rig) rig->setConstraints(Constraints::FreezeAll);
  }
}

void EnemyAuto::StartAttack(int index) {
  CurrentAttack = index;
  if (anim) anim->setInt("Attacks", index);
}

Routine EnemyAuto::WaitStartAttack(int index) {
  StartAttack(index);
  // Time counts from the start of the shot, not from its end. The next shot needs both this wait
  // to pass and EndAttack to have put CurrentAttack back to 0.
  co_await wait(Time);
  IsNearPlayer = false;
  IsAttack = false;
}

int EnemyAuto::damageOf(int attack) const {
  // With Damages {10, 20}, attack 2 gives 20, while 0 and 3 give 0 instead of reading outside the
  // list.
  return attack >= 1 && attack <= int(Damages.size()) ? Damages[size_t(attack - 1)] : 0;
}

void EnemyAuto::InstallBullet() {
  const Template* shot = Bullet.get();
  if (!shot) return;
  GameObject& self = gameObject();
  GameObject* copy = world().spawn(*shot, self.position(), World::templateRotation(*shot), &self);
  // As a child of the gunner the copy takes this offset in the gunner's own space, so the offset
  // mirrors with the facing.
  copy->setLocalPosition(FixBulletPosition);
  // A beam's damage is dealt by its tip, "End"; a bullet's by itself, whatever trails it.
  GameObject* tip = copy->findChild("End");
  if (Bullets* bullet = (tip ? tip : copy)->getComponent<Bullets>()) bullet->Damage = damageOf(CurrentAttack);
  // Detached before it takes the gunner's scale; under the parent that scale would count twice.
  copy->setParent(nullptr);
  copy->setLocalScale(self.localScale());
  if (Temp) copy->setParent(Temp);
}

void EnemyAuto::HandleAttack(float Distance) {
  if (!player || !hm) return;
  // Distance is handed on as the strength of the knockback, not used as a range.
  hm->MinusHealth({.damage = damageOf(CurrentAttack), .direction = facing(gameObject()), .knockBack = Distance,
                   .source = &gameObject()});
}

void EnemyAuto::EndAttack() {
  CurrentAttack = 0;
  if (anim) anim->setInt("Attacks", 0);
}

}  // namespace wf

using wf::EnemyAuto;

WF_COMPONENT(EnemyAuto) {
  WF_FIELDS(Right, LimitLeft, LimitRight, LimitTop, LimitBottom, Bullet, FixBulletPosition, CurrentAttack, Damages,
            IsAttack, IsPlaySound, UsedAttack2, IsNearPlayer);
  t.field("Speed", &EnemyAuto::Speed, wf::limits::within(0, 100));
  t.field("Time", &EnemyAuto::Time, wf::limits::above0(60));
  WF_METHODS(InstallBullet, HandleAttack, EndAttack, StartAttack);
}
