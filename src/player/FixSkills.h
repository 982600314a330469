#pragma once
// Keeps an effect moving with the player's hand, sideways only: a beam held
// while the fighter runs stays on the hand without bobbing with each jump.
#include "engine/scene/Component.h"

namespace wf {

class FixSkills : public Component {
 public:
  Ref<GameObject> playerRight;  // the hand, "Player/Right"
  float SnapX = 0;              // the hand's x when last followed
  float DistaceX = 0;           // the hand's last move
  int Child = 0;                // own children at start

  void start() override;
  void update() override;
};

}  // namespace wf
