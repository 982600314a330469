#pragma once
// The patrol grunt: walks between turn markers, stands a moment at each one
// and turns, punches a player in front of it, and, once hit, goes after the
// player (at a run with UseChase).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "src/enemies/Patrol.h"

namespace wf {

class Animator;
class AudioSource;
class Body;
class EnmitysHealth;
class HealthManager;

class Enmity1 : public Component {
 public:
  Ref<Body> rig;
  Ref<Animator> ani;
  Ref<GameObject> Player;
  Ref<HealthManager> hm;
  Ref<EnmitysHealth> eh;
  float Speed = -7;
  float DefSpeed = -7;
  bool Delay_direction = false;
  float dld = 1;
  bool dldb = false;
  Ref<AudioSource> Audio;
  Ref<GameObject> Right, Bottom;
  LayerMask mask_pos, mask_player, mask_startpos, mask_endpos, mask_restartpos;
  int dame = 5;
  std::vector<AudioClip> Punchs;
  bool UseChase = false;

  void start() override;
  void update() override;

  bool IsPlayer() const;
  bool IsStart() const;
  bool IsEndPos() const;
  bool IsEnd() const;
  bool IsRestartPos() const;

  // Animation events.
  void HandleDame();
  void rdSpeed();

 private:
  Routine delay_turning();

  Patrol patrol_;
};

}  // namespace wf
