#pragma once
// Where sound goes: the SDL_mixer device, or a headless twin that only keeps
// track of what would be heard. Voices are numbered; 0 is "no voice".
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace wf {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // gain 0..1, pan -1 (left) .. 1 (right).
  virtual int start(const ClipData& clip, bool loop, float gain, float pan) = 0;
  virtual void stop(int voice) = 0;
  virtual void set(int voice, float gain, float pan) = 0;
  virtual bool playing(int voice) const = 0;
  // Real seconds since the last call (the headless twin runs its clocks on it).
  virtual void advance(float /*seconds*/) {}
};

class HeadlessAudio : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    bool loop = false;
    float length = 0, elapsed = 0;
    float gain = 0, pan = 0;
  };
  const char* name() const override { return "headless"; }
  int start(const ClipData& clip, bool loop, float gain, float pan) override;
  void stop(int voice) override { voices_.erase(voice); }
  void set(int voice, float gain, float pan) override;
  bool playing(int voice) const override { return voices_.count(voice) != 0; }
  void advance(float seconds) override;
  const Voice* voice(int id) const;
  const std::map<int, Voice>& voices() const { return voices_; }

 private:
  std::map<int, Voice> voices_;
  int next_ = 1;
};

// The sound device through SDL_mixer; the headless twin when there is no
// device (or only SDL's dummy driver). Quiet either way.
std::unique_ptr<AudioBackend> openAudioDevice();

}  // namespace wf
