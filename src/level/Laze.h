#pragma once
// A set of laser beams (its children): they blink seven times as a warning,
// then burn for two seconds; one beam of each cycle, drawn green, is safe.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "src/core/PerObject.h"

namespace wf {

class AudioSource;
class HealthManager;
class SpriteRenderer;

// One beam: tells whether the player is inside it.
class _Laze : public Component {
 public:
  bool IsTrigger = false;

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  Touches playerTouches_;
};

class Laze : public Component {
 public:
  std::vector<Ref<GameObject>> Lazes;
  std::vector<Ref<_Laze>> Scripts;
  std::vector<Ref<SpriteRenderer>> Sprites;
  int Index = 0;
  bool IsTakeDamage = false;
  bool waitTakeDamage = false;
  Ref<HealthManager> hm;
  // How the set sounds: a beep at each blink, a hum while it burns.
  AudioClip charge, burn;
  // How wide a blinking beam is drawn, as a part of its burning width: a thin
  // aiming line warns before the full beam hurts.
  float aimWidth = 0.3f;

  void start() override;
  void update() override;
  // A set switched off and on again (a region of the level) starts its cycle over.
  void onEnable() override;
  void onDisable() override;

 private:
  Routine Cycle();
  Routine HoldFire();
  void show(bool shown, bool burning);

  RoutineHandle cycle_;
  std::vector<Vec2> widths_;  // each beam's burning scale
  bool started_ = false;
};

}  // namespace wf
