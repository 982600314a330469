#pragma once
// A player of one clip at a time. Several sources on one object are its
// channels, numbered in the order the object lists them; a new clip on a
// busy source replaces the old one.
//
// Spatial blend 0 plays flat; 1 fades with the distance to the listener (full
// up to minDistance, silent from maxDistance) and pans by its side (fully to
// one side at maxDistance). Values in between mix the two.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Component.h"

namespace wf {

class AudioSystem;

template <> struct EnumNames<AudioGroup> {
  static constexpr std::pair<const char*, AudioGroup> names[] = {{"Effects", AudioGroup::Effects},
                                                                 {"Music", AudioGroup::Music}};
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1;
  AudioGroup group = AudioGroup::Effects;  // whose volume of the listener's it follows
  float spatialBlend = 0;
  float minDistance = 5;
  float maxDistance = 25;

  void play();
  void play(const AudioClip& c) { clip = c; play(); }
  void stop();
  bool isPlaying() const;
  // This source's index among the sources of its object.
  int channel() const;
  // What the listener hears now (after volume, listener volume and distance).
  float gain() const { return gain_; }
  float pan() const { return pan_; }
  // The backend's voice of the clip playing; 0 when silent.
  int voice() const { return voice_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  AudioSystem* system() const;
  int voice_ = 0;
  float gain_ = 0, pan_ = 0;
};

}  // namespace wf
