/*
 * showLandedHit plays the hit sound, starts the flash on a component it adds when needed, and
 * shakes the camera for heavy blows. HitFlash then counts frames in update and puts the colour
 * back.
 */
#include "src/enemies/HitFeedback.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/camera/MainCamera.h"
#include "src/player/SoundPlayer.h"

namespace wf {

namespace {
// Light: the view must stay readable through a finisher's chain of hits.
constexpr float kShake = 0.08f, kShakeTime = 0.15f;
}  // namespace

void showLandedHit(GameObject& enemy, const Hit& blow) {
  World& world = enemy.world();
  if (SoundEffects* sounds = SoundEffects::find(world))
    sounds->PlaySound(-1, SoundEffects::kEnemyHitChannel, sounds->enemyHit);
  auto* flash = enemy.getComponent<HitFlash>();
  if (!flash) flash = enemy.addComponent<HitFlash>();
  flash->flash();
  if (blow.heavy)
    if (GameObject* cam = world.findWithTag("MainCamera"))
      if (auto* view = cam->getComponent<MainCamera>()) view->ShakeCamera(kShake, kShakeTime);
}

void HitFlash::flash() {
  // The sprite's colour is saved only when no flash is running; a second blow during one would
  // otherwise save the tint as the sprite's own colour. It just restarts the count.
  if (framesLeft_ == 0) {
    sprite_ = getComponent<SpriteRenderer>();
    if (!sprite_) return;
    own_ = sprite_->color;
  }
  if (!sprite_) return;
  // The tint multiplies: a white sprite shows as 1, 0.35, 0.3, with its alpha kept.
  shown_ = {own_.r * kTint.r, own_.g * kTint.g, own_.b * kTint.b, own_.a};
  sprite_->color = shown_;
  framesLeft_ = kFrames;
}

void HitFlash::update() {
  // The count reaches 0 once, so the colour is restored once, on the third update after the last
  // blow.
  if (framesLeft_ > 0 && --framesLeft_ == 0) restore();
}

void HitFlash::onDisable() {
  if (framesLeft_ > 0) restore();
  framesLeft_ = 0;
}

void HitFlash::restore() {
  // Whatever else set the colour meanwhile wins over ours.
  if (sprite_ && sprite_->color == shown_) sprite_->color = own_;
}

}  // namespace wf

using wf::HitFlash;

WF_COMPONENT(HitFlash) {}
