#pragma once
// Makes a walking enemy die when its feet reach a pit's death zone (or when it
// has fallen well below the level), by the death its own health gives: its
// "Dead" clip, sound and coins, then its removal, so that kill counters count
// it. It also remembers the last ground it stood on, where what it carries is
// dropped instead of down in the pit.
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace wf {

class Body;
class EnemysHealth;
class EnmitysHealth;

class PitFall : public Component {
 public:
  // Below the bottom of the map ("Limit Map") by this much, nothing comes back.
  static constexpr float kBelowLevel = 5;

  Ref<GameObject> Bottom;  // the feet; the object's own origin when unset
  LayerMask mask_deadGround, mask_ground;
  Vec2 LastGround;
  bool Fallen = false;

  Ref<EnemysHealth> eh;
  Ref<EnmitysHealth> emh;
  Ref<Body> rig;

  void start() override;
  void update() override;

  // Where a drop of this enemy belongs: the last ground it stood on when it
  // fell into a pit or died on its way down, else where it is.
  static Vec2 DropPlace(const GameObject& enemy);

 private:
  Vec2 feet() const;
  bool dead() const;
  // Dropping from its ground: a drop left where it is would hang in a pit.
  bool fallingAway() const;
  void fall();

  static constexpr float kFeetRadius = 0.15f;
  static constexpr float kAtRest = 0.05f;  // vertical speed of a body on the ground
  static constexpr int kRestingProbeEvery = 4;
  int restingFrames_ = 0;
  bool standing_ = false;  // on ground at the last probe
  bool hasFloor_ = false;
  float floor_ = 0;  // the height below which it has fallen out of the level
};

}  // namespace wf
