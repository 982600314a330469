#pragma once
// Health of the fighters and bosses (tag "Enemys"): healing, a health bar,
// death with colliders switched off, the shared enemy sounds and a coin reward.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "src/core/Hit.h"
#include "src/core/Signal.h"

namespace wf {

class Animator;
class AudioSource;
class UIText;
class WitEnemys;

class EnemySounds : public Component {
 public:
  std::vector<AudioClip> Punchs, acs;
  std::vector<int> Kills, _3DSound;
  AudioClip Dead;
  Ref<AudioSource> source;

  void awake() override;
  void PlayAudio(const AudioClip& clip, int _3dSound, bool loop);
  void PlayAudioPunch();
  void PlayAudiokill(int kill);
  void PlayAudioDead();
};

class EnemysHealth : public Component {
 public:
  int TotalHealth = 1000;
  int CurrentHealth = 1000;
  TemplateRef coins;
  int MinCoins = 0, MaxCoins = 0;
  bool IsDead = false;
  bool PlayerKill = true;
  bool IsActive = true;
  bool IsCallHole = false;

  Ref<WitEnemys> witEmenys;
  Ref<Animator> ani;
  Ref<GameObject> HealthBar;
  Ref<UIText> TCoins;
  Ref<EnemySounds> es;

  void start() override;
  // Takes the hit's damage (negative heals).
  void ChangedHealth(const Hit& hit);
  // Negative is damage, positive heals: for data.
  void ChangedHealth(int value) { ChangedHealth(Hit{.damage = -value}); }
  void PlusCoins();

  // Told once, when the enemy dies.
  Signal<const Death&> died;
};

// The small burst of coins shown on a kill.
class Coins : public Component {
 public:
  void start() override;
};

}  // namespace wf
