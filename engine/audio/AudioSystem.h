#pragma once
// Sound in the frame: starts and stops the sources' voices on the backend,
// keeps their volume and pan up to date with the listener, and logs every
// clip started for the runner's dump ("sounds").
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/World.h"

namespace wf {

class AudioSource;

struct SoundStarted {
  long frame = 0;      // the frame index as the input script counts frames (0 = the first)
  std::string clip;
  std::string object;  // path of the source's object
  int channel = 0;
  bool loop = false;
  float volume = 0;    // gain at the start, after the listener volume and distance
  bool audible() const { return volume > 0; }
};

class AudioSystem : public System {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudio>());
  ~AudioSystem() override;

  // Swapping stops whatever is playing.
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }

  const std::vector<SoundStarted>& log() const { return log_; }

  void beginFrame(World&) override;
  void endFrame(World&) override;
  void dump(nlohmann::json& out) const override;

  // For AudioSource.
  void play(AudioSource& source);
  void stop(AudioSource& source);
  bool playing(const AudioSource& source) const;

 private:
  void mix(AudioSource& source, World& world) const;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Ref<AudioSource>> active_;
  std::vector<SoundStarted> log_;
  bool inFrame_ = false;
};

}  // namespace wf
