#pragma once
// The global listener volume 0..1 (the game's sound setting). The listener's
// place is the object tagged "MainCamera".
namespace wf {

class AudioListener {
 public:
  static void setVolume(float volume);
  static float volume();
};

}  // namespace wf
