/*
 * Tracks voices in a table and plays no sound. start adds a voice, and advance ages them all and
 * removes those that do not loop once their clip's length has passed.
 */
#include "engine/audio/AudioBackend.h"

namespace wf {

int HeadlessAudio::start(const ClipData& clip, bool loop, float gain, float pan) {
  int id = next_++;
  voices_[id] = Voice{clip.name, loop, clip.length, 0, gain, pan};
  return id;
}

void HeadlessAudio::set(int voice, float gain, float pan) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.gain = gain;
    it->second.pan = pan;
  }
}

void HeadlessAudio::advance(float seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    it->second.elapsed += seconds;
    // erase returns the next entry, so the iterator moves on by itself only when the voice is
    // kept.
    if (!it->second.loop && it->second.elapsed >= it->second.length) it = voices_.erase(it);
    else ++it;
  }
}

const HeadlessAudio::Voice* HeadlessAudio::voice(int id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace wf
