#pragma once
// The player's own clips (strikes, jump, charge loop) over the audio sources
// of its object; the clip list changes with the power level.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace wf {

class SoundPlayer : public Component {
 public:
  std::vector<AudioClip> acs;
  bool IsLoop = false;
  int index = 0;

  void start() override;
  // Plays clip `Index` on channel `channel`; bad numbers play nothing.
  void PlaySound(int Index, bool loop, int channel);
  void CloseSound(int channel);
  AudioSource* channelAt(int channel);

 private:
  std::vector<AudioSource*> channels_;
};

// The common effects of a level (hits, explosions, deaths, power changes) on
// the shared object "Sound Effects".
class SoundEffects : public Component {
 public:
  // The channel of pickup sounds, clear of hits and power changes.
  static constexpr int kPickupChannel = 4;
  // The channel of a blow landing on an enemy, so that it cuts no shot or pickup short.
  static constexpr int kEnemyHitChannel = 3;
  std::vector<AudioClip> clips;
  AudioClip enemyHit;

  void start() override;
  // Plays `clip`, or clips[Index] when no clip is given, on channel `IndexAudio`.
  void PlaySound(int Index, int IndexAudio, const AudioClip& clip = {});

  // The component on "Sound Effects", or null in a scene without one.
  static SoundEffects* find(World& world);

 private:
  std::vector<AudioSource*> channels_;
};

}  // namespace wf
