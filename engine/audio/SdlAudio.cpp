// The sound device through SDL_mixer: one mixer channel per playing voice.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>
#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/audio/AudioBackend.h"

namespace wf {

namespace {

// ALSA writes its complaints about a missing sound card straight to stderr;
// a machine without one simply runs silent.
class QuietStderr {
 public:
#if defined(__linux__) && !defined(__ANDROID__)
  // Points descriptor 2 at /dev/null, which also catches writes that bypass stdio. Flushing first
  // lets text already buffered reach the real stderr.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(2);
    int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    // Without a saved copy the constructor redirected nothing, so there is nothing to restore.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
  }

 private:
  int saved_ = -1;
#endif
};

// Voices are numbered apart from mixer channels because channels get reused. voices_ leads from
// voice to channel and owner_ back again; a voice counts only while both agree.
class SdlAudio : public AudioBackend {
 public:
  // Returns null when no usable device opens. Once the subsystem has started, each failure shuts
  // it down again, and stderr stays quiet until the function returns.
  static std::unique_ptr<SdlAudio> open() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy and disk drivers accept everything and play nothing.
    if (!driver || !std::strcmp(driver, "dummy") || !std::strcmp(driver, "disk") ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    auto a = std::unique_ptr<SdlAudio>(new SdlAudio());
    a->grow(32);
    return a;
  }

  ~SdlAudio() override {
    // Channels play straight from the chunks, so they are halted before the chunks are freed.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "sdl_mixer"; }

  int start(const ClipData& clip, bool loop, float gain, float pan) override {
    Mix_Chunk* chunk = load(clip);
    if (!chunk) return 0;
    // Channel -1 asks for any free one; a loop count of -1 repeats forever and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
      // All channels are busy, so their number doubles, for example from 32 to 64, and the start
      // is tried once more.
      grow(int(owner_.size()) * 2);
      channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
      if (channel < 0) return 0;
    }
    int id = next_++;
    owner_[size_t(channel)] = id;
    voices_[id] = channel;
    set(id, gain, pan);
    return id;
  }

  void stop(int voice) override {
    int ch = channelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
    voices_.erase(voice);
  }

  void set(int voice, float gain, float pan) override {
    int ch = channelOf(voice);
    if (ch < 0) return;
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, gain 0.7 gives 89.6 and is set
    // as 90.
    Mix_Volume(ch, int(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
    pan = std::clamp(pan, -1.f, 1.f);
    // Only the far side is turned down: pan 0.5 gives left 127 and right 255, and pan 0 leaves
    // both at 255.
    Mix_SetPanning(ch, Uint8(255 * std::min(1.f, 1 - pan)), Uint8(255 * std::min(1.f, 1 + pan)));
  }

  bool playing(int voice) const override {
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
  }

 private:
  SdlAudio() = default;

  // Keeps owner_ as long as the mixer's channel list, since start and channelOf index it by
  // channel without a check.
  void grow(int channels) {
    Mix_AllocateChannels(channels);
    owner_.resize(size_t(channels), 0);
  }

  // The channel still playing this voice, or -1 once another voice took it.
  int channelOf(int voice) const {
    // If voice 3 ended on channel 0 and voice 9 now plays there, owner_[0] is 9 and voice 3 gets
    // -1, so stopping it leaves voice 9 alone.
    auto it = voices_.find(voice);
    if (it == voices_.end() || owner_[size_t(it->second)] != voice) return -1;
    return it->second;
  }

  Mix_Chunk* load(const ClipData& clip) {
    // Chunks are kept by clip name until the device closes. A failed load is not stored, so the
    // next start tries again.
    if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.string().c_str());
    if (chunk) chunks_[clip.name] = chunk;
    return chunk;
  }

  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<int, int> voices_;  // voice -> channel
  std::vector<int> owner_;               // channel -> voice
  int next_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> openAudioDevice() {
  if (auto device = SdlAudio::open()) return device;
  return std::make_unique<HeadlessAudio>();
}

}  // namespace wf
