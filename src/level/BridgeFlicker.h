#pragma once
// A bridge whose planks (its children) vanish and come back on a cycle.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace wf {

class BridgeFlicker : public Component {
 public:
  float timeFlicker = 0.5f;  // seconds the bridge stays
  float timeDelay = 0.5f;    // seconds it is gone
  AudioClip vanish;          // heard as the planks go

  void start() override;
  // Switched off and on again (a region of the level): the planks come back and the cycle starts over.
  void onEnable() override;

 private:
  Routine Flicker();
  void showPlanks(bool shown);
  void fadePlanks();
  bool started_ = false;
};

}  // namespace wf
