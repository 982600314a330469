#pragma once
// A turn, stop or end marker (or a zone) that comes with an enemy's template:
// at the start it leaves the enemy and stays on the level. A marker placed
// beyond a wall or past the edge of the enemy's ground comes back to the
// last open ground before it, so that a patrol never presses into a wall or
// walks off a ledge wherever the enemy is placed.
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace wf {

class PatrolMarker : public Component {
 public:
  bool KeepOnGround = true;  // false for zones, which stay exactly where placed

  void start() override;

 private:
  float lastOpenX(Vec2 from, float toX, float height) const;
};

}  // namespace wf
