#pragma once
// The rate button: the game's page in the app store (the address is a setting).
#include "engine/scene/Component.h"

namespace wf {

class Rating : public Component {
 public:
  void RatingUs();
};

}  // namespace wf
