#pragma once
// The global listener volume 0..1 (the game's sound switch), and a volume
// 0..1 for each group of sources (music, effects) under it. The listener's
// place is the object tagged "MainCamera".
namespace wf {

enum class AudioGroup { Effects, Music, Count };

class AudioListener {
 public:
  static void setVolume(float volume);
  static float volume();
  static void setGroupVolume(AudioGroup group, float volume);
  static float groupVolume(AudioGroup group);
};

}  // namespace wf
