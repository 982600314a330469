/*
 * Runs a bridge through an endless cycle of standing, fading and being gone, applied to all its
 * child planks together. With timeFlicker 0.5 it stands clear for 0.3 seconds, faded for 0.2, and
 * is then gone for timeDelay.
 */
#include "src/level/BridgeFlicker.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"

namespace wf {

void BridgeFlicker::start() {
  started_ = true;
  startRoutine(Flicker());
}

// Before start has run this does nothing, or two cycles would run at once. The planks are shown
// first because the bridge may have been switched off while they were gone.
void BridgeFlicker::onEnable() {
  if (!started_) return;
  showPlanks(true);
  startRoutine(Flicker());
}

namespace {
constexpr float kFadeShare = 0.4f;  // the last part of its stay, the bridge fades: a warning
constexpr float kFaded = 0.45f;

// The sprites that show a plank: its own, and for a solid one the look on its first child.
template <class F>
void eachLook(GameObject& plank, F&& f) {
  if (auto* sprite = plank.getComponent<SpriteRenderer>()) f(*sprite);
  if (!plank.getComponent<BoxCollider>()) return;
  if (GameObject* look = plank.child(0))
    if (auto* sprite = look->getComponent<SpriteRenderer>()) f(*sprite);
}
}  // namespace

// The box goes with the look, so a vanished plank carries nobody. Full opacity is set again to
// undo the fade.
void BridgeFlicker::showPlanks(bool shown) {
  for (GameObject* plank : gameObject().children()) {
    eachLook(*plank, [&](SpriteRenderer& sprite) {
      sprite.setEnabled(shown);
      sprite.color.a = 1;
    });
    if (auto* box = plank->getComponent<BoxCollider>()) box->setEnabled(shown);
  }
}

// Touches only the sprites: a faded plank still carries.
void BridgeFlicker::fadePlanks() {
  for (GameObject* plank : gameObject().children())
    eachLook(*plank, [](SpriteRenderer& sprite) { sprite.color.a = kFaded; });
}

Routine BridgeFlicker::Flicker() {
  auto* source = getComponent<AudioSource>();
  for (;;) {
    co_await wait(timeFlicker * (1 - kFadeShare));
    fadePlanks();
    co_await wait(timeFlicker * kFadeShare);
    showPlanks(false);
    if (source && vanish) source->play(vanish);
    co_await wait(timeDelay);
    showPlanks(true);
  }
}

}  // namespace wf

using wf::BridgeFlicker;

WF_COMPONENT(BridgeFlicker) {
  t.field("timeFlicker", &BridgeFlicker::timeFlicker, wf::limits::above0(600));
  t.field("timeDelay", &BridgeFlicker::timeDelay, wf::limits::above0(600));
  WF_FIELDS(vanish);
}
