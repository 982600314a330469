#pragma once
// A health, power or full-power pickup, chosen by its flags (the first one
// set decides); taken by touch, it is removed in every case.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace wf {

class Controller;
class HealthManager;
class PowerManager;
class SoundEffects;

class Plus : public Component {
 public:
  bool PlusHP = false;
  bool PlusMP = false;
  bool PlusMaxPower = false;
  int PlusObj = 100;
  float PlusDame = 1.5f;
  // The sound of a health or power pickup (full power has its own).
  AudioClip clip;

  Ref<GameObject> player;
  Ref<HealthManager> hm;
  Ref<PowerManager> pw;
  Ref<Controller> ctl;
  Ref<SoundEffects> sf;

  void start() override;
  void onTriggerEnter(Collider& other) override;

 private:
  bool taken_ = false;  // the player's two colliders touch it in one step
  void fullPower();
};

}  // namespace wf
