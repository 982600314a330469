#pragma once
// One stone door of a door group. Its animator stays off until the door is
// told to break; the break animation ends by calling Crumble, which leaves
// rubble where the door stood and removes the door.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class DoorPiece : public Component {
 public:
  TemplateRef rubble;  // the burst of stones left behind

  void Crumble();
};

// Starts the break of every door of the group; the number of doors told.
int breakDoors(GameObject& group);
// The stone door's break on the shared sound object.
void playDoorBreak(World& world);

}  // namespace wf
