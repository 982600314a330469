/*
 * Plays clips through an exchangeable backend and keeps each voice mixed while it lasts. play()
 * has mix() work out gain and pan, starts a voice with them, puts the source in active_ and logs
 * the start. After that, endFrame() is what mixes playing sources again and clears out finished
 * ones, while beginFrame() moves the backend's clock on. A source's voice_ of 0 means it has no
 * voice, and every path that ends a voice sets it back to 0.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace wf {

namespace {
float listenerVolume = 1;
// Lists a 1 for two groups; an entry beyond them would start at 0, which is silent.
std::array<float, size_t(AudioGroup::Count)> groupVolumes{1, 1};
}  // namespace

void AudioListener::setVolume(float volume) { listenerVolume = std::clamp(volume, 0.f, 1.f); }
float AudioListener::volume() { return listenerVolume; }
void AudioListener::setGroupVolume(AudioGroup group, float volume) {
  groupVolumes[size_t(group)] = std::clamp(volume, 0.f, 1.f);
}
float AudioListener::groupVolume(AudioGroup group) { return groupVolumes[size_t(group)]; }

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
  for (auto& s : active_)
    if (s) s->voice_ = 0;
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  // Voice numbers belong to the backend that gave them, so they are stopped and zeroed before it
  // is replaced.
  for (auto& s : active_)
    if (s) {
      backend_->stop(s->voice_);
      s->voice_ = 0;
    }
  active_.clear();
  backend_ = std::move(backend);
}

void AudioSystem::mix(AudioSource& source, World& world) const {
  float gain = std::clamp(source.volume, 0.f, 1.f) * AudioListener::volume() * AudioListener::groupVolume(source.group);
  float pan = 0;
  float blend = std::clamp(source.spatialBlend, 0.f, 1.f);
  // A blend of 0 skips the tag search; with no listener the gain stays undimmed and the pan
  // centred.
  GameObject* listener = blend > 0 ? world.findWithTag("MainCamera") : nullptr;
  if (listener) {
    Vec2 d = source.gameObject().position() - listener->position();
    float dist = d.length();
    // far is never below near. When they are equal, a distance is either within near or at least
    // far, so the division by far - near isn't reached.
    float near = std::max(0.f, source.minDistance), far = std::max(near, source.maxDistance);
    float fade = dist <= near ? 1.f : (dist >= far ? 0.f : 1.f - (dist - near) / (far - near));
    float side = far > 0 ? std::clamp(d.x / far, -1.f, 1.f) : 0.f;
    // With near 2, far 10, distance 4 and blend 0.5, fade is 0.75 and the gain is multiplied by
    // 0.5 + 0.5 * 0.75 = 0.875.
    gain *= (1 - blend) + blend * fade;
    pan = blend * side;
  }
  source.gain_ = gain;
  source.pan_ = pan;
}

void AudioSystem::play(AudioSource& source) {
  if (source.voice_) backend_->stop(source.voice_);  // one clip per channel: the new one replaces it
  source.voice_ = 0;
  // Checked after the stop above, so playing with no clip or on a disabled source still silences
  // the old voice.
  if (!source.clip || !source.isActiveAndEnabled()) return;
  World& world = source.world();
  mix(source, world);
  source.voice_ = backend_->start(*source.clip.data(), source.loop, source.gain_, source.pan_);
  // A source stopped and played again within a frame is still listed, as stop() leaves its entry
  // for endFrame() to remove.
  if (source.voice_ && std::none_of(active_.begin(), active_.end(), [&](const Ref<AudioSource>& a) { return a.get() == &source; }))
    active_.emplace_back(&source);
  long frame = long(world.time().frameCount);
  // Between beginFrame() and endFrame() a count of 1 is logged as frame 0.
  if (inFrame_ && frame > 0) --frame;
  log_.push_back({frame, source.clip.name(), source.gameObject().path(), source.channel(), source.loop,
                  source.gain_});
}

void AudioSystem::stop(AudioSource& source) {
  if (source.voice_) backend_->stop(source.voice_);
  source.voice_ = 0;
}

bool AudioSystem::playing(const AudioSource& source) const {
  return source.voice_ && backend_->playing(source.voice_);
}

void AudioSystem::beginFrame(World& world) {
  inFrame_ = true;
  // Unscaled time keeps clips running at their own pace whatever the world's time scale.
  backend_->advance(world.time().unscaledDeltaTime);
}

void AudioSystem::endFrame(World& world) {
  inFrame_ = false;
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [&](Ref<AudioSource>& r) {
                                 AudioSource* s = r.get();
                                 if (!s || !s->voice_) return true;
                                 if (!backend_->playing(s->voice_)) {
                                   backend_->stop(s->voice_);  // lets the backend forget it
                                   s->voice_ = 0;
                                   return true;
                                 }
                                 mix(*s, world);
                                 backend_->set(s->voice_, s->gain_, s->pan_);
                                 return false;
                               }),
                active_.end());
}

void AudioSystem::dump(nlohmann::json& out) const {
  auto& sounds = out["sounds"];
  // Appends to a list already there; with nothing logged, the dump still gets an empty list.
  if (!sounds.is_array()) sounds = nlohmann::json::array();
  for (const auto& e : log_)
    sounds.push_back({{"frame", e.frame},
                      {"clip", e.clip},
                      {"object", e.object},
                      {"channel", e.channel},
                      {"loop", e.loop},
                      {"volume", e.volume},
                      {"audible", e.audible()}});
}

}  // namespace wf
