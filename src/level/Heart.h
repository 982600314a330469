#pragma once
// An extra heart. As a child of an enemy (the dropper) it waits for the
// enemy's death and, once the enemy is gone, leaves a heart pickup where it
// died (at the pit's edge when it fell into one); elsewhere (the pickup) touching it adds a heart and removes the
// whole pickup object, its parent.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class EnemysHealth;

class Heart : public Component {
 public:
  TemplateRef obj;
  Ref<EnemysHealth> eh;
  Vec2 position;
  bool IsDead = false;
  AudioClip clip;  // played when taken

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
 private:
  bool taken_ = false;  // the player's two colliders touch it in one step
};

}  // namespace wf
