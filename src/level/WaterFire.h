#pragma once
// A jet that shows and hides on a cycle and hurts while it is shown. Its
// nozzle (the jet's own sprite and animator) hisses and sputters a moment
// before the jet comes back.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "src/core/PerObject.h"

namespace wf {

class Animator;
class AudioSource;
class HealthManager;
class SpriteRenderer;

class WaterFire : public Component {
 public:
  Vec2 ThoiGianHien{1.5f, 1.5f};  // seconds shown, seconds hidden
  int minusHealth = 10;
  std::vector<Ref<SpriteRenderer>> listSR;
  bool IsSR = true;
  bool IsPlayer = false;
  Ref<HealthManager> hm;
  AudioClip hiss, roar;  // the warning, and the jet itself
  float warnTime = 0.6f;  // how long before it shows the hiss starts (within the hidden time)

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Routine ShowCycle();
  Routine Hurt();
  void showJet(bool shown);

  RoutineHandle cycle_, hurt_;
  Touches playerTouches_;
  bool started_ = false;
};

}  // namespace wf
