#pragma once
// What a blow that lands on an enemy shows and sounds like, whatever its
// kind: the hit sound on the shared "Sound Effects", a short red flash of its
// sprite and, for a heavy blow, a light shake of the view.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "src/core/Hit.h"

namespace wf {

class SpriteRenderer;

// Called by both health components for every blow that takes health from a
// living enemy.
void showLandedHit(GameObject& enemy, const Hit& blow);

// The flash: added to the struck enemy on its first blow, it puts the
// sprite's own colour back after a few frames, or at once when the enemy is
// switched off meanwhile.
class HitFlash : public Component {
 public:
  static constexpr Color kTint{1, 0.35f, 0.3f, 1};
  static constexpr int kFrames = 3;

  void flash();
  void update() override;
  void onDisable() override;

 private:
  void restore();
  Ref<SpriteRenderer> sprite_;
  Color own_, shown_;
  int framesLeft_ = 0;
};

}  // namespace wf
