#pragma once
// The trigger of a trap room: the player walking in springs the room's boxes
// and lasers (its parent's children "Boxs" and "Lazes"), and the room itself
// becomes something the player's strikes can hurt, as an enemy.
#include "engine/scene/Component.h"

namespace wf {

class CheckPlayer : public Component {
 public:
  void onTriggerEnter(Collider& other) override;

 private:
  bool sprung_ = false;  // the player's two colliders touch it in one step
};

}  // namespace wf
