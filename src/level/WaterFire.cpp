/*
 * Runs two routines that meet in IsSR. ShowCycle switches the jet's sprites, nozzle animation and
 * sounds on and off for as long as it runs. Hurt lives while the player is inside the trigger and
 * takes health only at moments when IsSR is set. Start and enable both launch the cycle, and
 * disabling clears the record of who is inside.
 */
#include "src/level/WaterFire.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"
#include "src/enemies/EnemyKit.h"
#include "src/player/HealthManager.h"

namespace wf {

namespace {
constexpr float kHurtEvery = 0.1f;
constexpr float kPush = 5;
}  // namespace

void WaterFire::awake() {
  // Walks the children and not the object itself, so the nozzle's own sprite stays visible when
  // showJet hides the jet.
  for (GameObject* child : gameObject().children())
    for (SpriteRenderer* sprite : child->getComponentsInChildren<SpriteRenderer>(true)) listSR.emplace_back(sprite);
}

void WaterFire::start() {
  hm = PlayerTarget::find(world()).health;
  started_ = true;
  cycle_ = startRoutine(ShowCycle());
}

void WaterFire::onEnable() {
  // Until start() has run, the cycle is left for it to launch; otherwise the first enabling would
  // set two cycles going.
  if (started_) cycle_ = startRoutine(ShowCycle());
}

void WaterFire::onDisable() {
  // Ends the Hurt loop at its next check and forgets the old touches, so that contact after
  // re-enabling is counted afresh.
  IsPlayer = false;
  playerTouches_ = {};
}

void WaterFire::showJet(bool shown) {
  for (const Ref<SpriteRenderer>& sprite : listSR)
    if (sprite) sprite->setEnabled(shown);
  IsSR = shown;
  auto* nozzle = getComponent<Animator>();
  if (nozzle) nozzle->play(shown ? "Blast" : "Idle");
  if (auto* source = getComponent<AudioSource>(); source && shown && roar) source->play(roar);
}

Routine WaterFire::ShowCycle() {
  showJet(true);
  auto* source = getComponent<AudioSource>();
  for (;;) {
    co_await wait(ThoiGianHien.x);
    showJet(false);
    // Splits the hidden time in two: with 1.5 s hidden and a warning of 0.6, it waits 0.9 s in
    // silence and 0.6 s hissing. A warning longer than the hidden time is cut to it, so the first
    // wait can't be negative.
    const float warn = std::clamp(warnTime, 0.f, ThoiGianHien.y);
    co_await wait(ThoiGianHien.y - warn);
    if (auto* nozzle = getComponent<Animator>()) nozzle->play("Warn");
    if (source && hiss) source->play(hiss);
    co_await wait(warn);
    showJet(true);
  }
}

void WaterFire::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag("Player") || !playerTouches_.enter(other) || IsPlayer) return;
  IsPlayer = true;
  // A player who leaves and returns within kHurtEvery would find the old loop still waiting. It
  // would see IsPlayer set again and carry on beside the new one, doubling the damage.
  stopRoutine(hurt_);
  hurt_ = startRoutine(Hurt());
}

void WaterFire::onTriggerExit(Collider& other) {
  if (other.gameObject().compareTag("Player") && playerTouches_.exit(other)) IsPlayer = false;
}

Routine WaterFire::Hurt() {
  // Keeps turning while the jet is hidden too, so a player who stays inside is hurt when it
  // returns, without having to enter again.
  while (IsPlayer) {
    if (hm && hm->currentHealth != 0 && IsSR)
      hm->MinusHealth({.damage = minusHealth, .direction = facing(gameObject()), .knockBack = kPush,
                       .showEffect = true, .source = &gameObject()});
    co_await wait(kHurtEvery);
  }
}

}  // namespace wf

using wf::WaterFire;

WF_COMPONENT(WaterFire) {
  WF_FIELDS(minusHealth, IsSR, IsPlayer, hiss, roar);
  t.field("ThoiGianHien", &WaterFire::ThoiGianHien, [](wf::Vec2 v) {
    return v.x > 0 && v.y > 0 && v.x <= 600 && v.y <= 600 ? std::string()
                                                           : "must hold two times above 0 and at most 600 s";
  });
  t.field("warnTime", &WaterFire::warnTime, wf::limits::within(0, 60));
}
