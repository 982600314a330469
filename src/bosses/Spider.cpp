/*
 * Moves a creature along one axis by writing TocDo into its body's velocity each frame. At a
 * marker update() stops it and Turn() sends it back the other way; a ceiling spider also runs
 * DropDown(), an endless loop that lowers and raises it on its thread. Both routines park the
 * speed in DefSpeed while TocDo is 0, which is why update() starts no turn during a drop.
 * onDisable() and onEnable() repair and restart this state when the object is switched off and on.
 */
#include "src/bosses/Spider.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "src/bosses/Creatures.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"
#include "src/enemies/EnmitysHealth.h"

namespace wf {

namespace {
constexpr float kTurnPause = 0.3f;
constexpr float kBeforeDrop = 0.1f;
constexpr float kStep = 0.01f;
constexpr float kHang = 1;
// From the spider's middle to where its thread leaves it.
constexpr float kThreadFix = 0.217018f;
constexpr float kOnCeiling = 180;
}  // namespace

void Spider::onEnable() {
  // The first enabling is left to start(), which fetches the components and starts the drop
  // routine itself.
  if (++Count == 1 || !started_) return;
  // Woken again: its routines begin anew.
  if (!TrenDuoi) dropping_ = startRoutine(DropDown());
  // Switched off in mid-turn, the spider still has IsTurn set and no speed; without a new Turn()
  // it would stay stuck there.
  if (IsTurn && TocDo == 0) turning_ = startRoutine(Turn());
}

void Spider::start() {
  rig = getComponent<Body>();
  anim = getComponent<Animator>();
  sr = getComponent<SpriteRenderer>();
  eh_ = getComponent<EnmitysHealth>();
  if (GameObject* parent = gameObject().parent()) Ray = parent->findChild("Ray");
  if (Ray) RaySR = Ray->getComponent<SpriteRenderer>();
  const PlayerTarget target = PlayerTarget::find(world());
  Player = target.object;
  hm = target.health;
  if (!TrenDuoi) dropping_ = startRoutine(DropDown());
  restoreConstraints();
  started_ = true;
}

void Spider::restoreConstraints() {
  if (rig)
    rig->setConstraints((TrenDuoi ? Constraints::FreezePositionX : Constraints::FreezePositionY) |
                        Constraints::FreezeRotation);
}

bool Spider::IsGround() const { return atTurningMarker(Right.get()); }

void Spider::update() {
  GameObject& self = gameObject();
  if (eh_ && eh_->Isdead) {  // a dead spider stops where it is and hurts no one
    if (rig) rig->setVelocity({0, 0});
    return;
  }
  if (IsGround() && !IsTurn && !IsDropDown) {
    IsTurn = true;
    DefSpeed = TocDo;
    TocDo = 0;
    turning_ = startRoutine(Turn());
  }
  // The thread follows only in x and keeps its own height; during a drop it stays where it was.
  if (!IsDropDown && Ray) Ray->setPosition({self.position().x, Ray->position().y});
  if (anim) {
    anim->setFloat("Speed", std::fabs(TocDo));
    anim->setBool("Dropdown", IsDropDown);
  }
  if (rig) rig->setVelocity(TrenDuoi ? Vec2{rig->velocity().x, TocDo} : Vec2{TocDo, rig->velocity().y});
}

Routine Spider::Turn() {
  if (rig) rig->setConstraints(Constraints::FreezeAll);
  co_await wait(kTurnPause);
  restoreConstraints();
  GameObject& self = gameObject();
  self.setLocalScale({-self.localScale().x, 1});
  // The speed changes sign with the sprite: 6 is parked in DefSpeed during the pause and comes
  // back as -6.
  TocDo = -DefSpeed;
  IsTurn = false;
}

void Spider::lowerTo(int steps, float fixY) {
  if (!Ray) return;
  Ray->setLocalScale({Ray->localScale().x, float(steps)});
  // The height is read after the new scale is set, so it matches this step. With height 3 and fixY
  // 0.5 the spider hangs 2.5 below DefPosition.
  const float height = RaySR && RaySR->sprite ? RaySR->sprite->sizeUnits().y * std::fabs(Ray->lossyScale().y) : 0.f;
  gameObject().setPosition({DefPosition.x, DefPosition.y - (height - fixY)});
}

Routine Spider::DropDown() {
  for (;;) {
    co_await wait(Random::range(ThoiGianXuong.x, ThoiGianXuong.y));
    co_await wait(kBeforeDrop);
    // Never from a turning marker: it would turn as it lands back.
    while (IsGround()) co_await wait(kBeforeDrop);

    GameObject& self = gameObject();
    IsDropDown = true;
    // With an x scale of 1 or -1 this is a full turn, the same as no rotation, so the spider hangs
    // upright instead of at its ceiling angle.
    self.setRotation(self.localScale().x * -360);
    DefSpeed = TocDo;
    TocDo = 0;
    DefPosition = self.position();
    const float fixY = Ray ? self.position().y - Ray->position().y - kThreadFix : 0.f;
    // The fraction is cut off: 25.7 gives 25 steps, each followed by a wait of 0.01 s.
    const int length = int(Random::range(DoDaiCuaToNhen.x, DoDaiCuaToNhen.y));
    for (int i = 1; i <= length; ++i) {
      lowerTo(i, fixY);
      co_await wait(kStep);
    }
    co_await wait(kHang);
    for (int i = length - 1; i >= 0; --i) {
      lowerTo(i, fixY);
      co_await wait(kStep);
    }
    // The last step, at length 0, still leaves the spider off by fixY, so its exact starting place
    // is put back.
    self.setPosition(DefPosition);
    TocDo = DefSpeed;
    self.setRotation(kOnCeiling);
    IsDropDown = false;
  }
}

void Spider::onDisable() {
  if (TrenDuoi || !IsDropDown) return;
  // Switched off on its thread: back on the ceiling, the thread wound up.
  if (Ray) Ray->setLocalScale({Ray->localScale().x, 0});
  gameObject().setPosition(DefPosition);
  IsDropDown = false;
  TocDo = DefSpeed;
  gameObject().setRotation(kOnCeiling);
}

void Spider::onTriggerEnter(Collider& other) {
  // The touch is recorded before the check for a dead spider, because onTriggerExit() removes it
  // without such a check.
  if (!other.gameObject().compareTag("Player") || !touches_.enter(other)) return;
  if (!Player || (eh_ && eh_->Isdead)) return;
  if (anim) anim->play("Flicker");
  hurtOnContact(hm.get(), Damage, gameObject());
}

void Spider::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player")) touches_.exit(other);
}

}  // namespace wf

using wf::Spider;

WF_COMPONENT(Spider) {
  WF_FIELDS(TocDo, DefSpeed, Damage, Count, DefPosition, ThoiGianXuong, DoDaiCuaToNhen, Right, TrenDuoi, IsTurn,
            IsDropDown);
}
