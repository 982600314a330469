#pragma once
// A one-shot activation zone: the first time the player walks in, the listed
// objects (enemies waiting out of play, an ambush) are switched on and the
// zone is gone. CallOp fires such a zone from somewhere else in the level.
#include <vector>

#include "engine/scene/Component.h"

namespace wf {

class Optimization : public Component {
 public:
  std::vector<Ref<GameObject>> Objs;
  bool IsEnable = false;

  void onTriggerEnter(Collider& other) override;
  void ShowEnemys();
};

class CallOp : public Component {
 public:
  Ref<Optimization> otz;
  bool IsPlayer = false;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace wf
