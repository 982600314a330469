#pragma once
// The bomb rain: while the player is over its ground it drops three bombs
// every 0.7 s from high up, one over her head and two anywhere over the
// ground, jumping or not.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class Enmity16 : public Component {
 public:
  Ref<GameObject> Player;
  Ref<GameObject> ground;
  TemplateRef boom;
  float PosY = 6;
  bool IsCreate = false;
  float sizeX = 0, startX = 0;

  void start() override;
  void update() override;
  void onDisable() override;

  // The player is over the ground: from its x, as wide as its box.
  bool CalculaterPos();

 private:
  Routine Drop(Vec2 over);
  void dropAt(Vec2 at);
};

}  // namespace wf
