#pragma once
// A boss's own track: the level's music (the object "Music") turns to it when
// the fight begins and back to the level's track when the boss is beaten.
#include "engine/audio/AudioClip.h"

namespace wf {

class World;

class BossMusic {
 public:
  // Plays `track` on the level's music, looped, and keeps the level's own.
  void begin(World& world, const AudioClip& track);
  // The level's own track again, from its start; nothing when it never began.
  void end(World& world);

 private:
  AudioClip level_;
  bool playing_ = false;
};

}  // namespace wf
