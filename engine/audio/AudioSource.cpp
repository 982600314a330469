/*
 * Exposes the source's fields and its Play and Stop methods to data, and passes playback on to the
 * world's AudioSystem; without one, playing and stopping do nothing and isPlaying is false.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace wf {

WF_COMPONENT(AudioSource) {
  WF_FIELDS(clip, loop, playOnAwake, volume, group, spatialBlend, minDistance, maxDistance);
  // play is overloaded, so the cast picks the version without arguments.
  t.method("Play", static_cast<void (AudioSource::*)()>(&AudioSource::play))
      .method("Stop", &AudioSource::stop);
}

AudioSystem* AudioSource::system() const { return world().system<AudioSystem>(); }

void AudioSource::play() {
  if (AudioSystem* s = system()) s->play(*this);
}

void AudioSource::stop() {
  if (AudioSystem* s = system()) s->stop(*this);
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = system();
  return s && s->playing(*this);
}

int AudioSource::channel() const {
  int i = 0;
  for (AudioSource* s : gameObject().getComponents<AudioSource>()) {
    if (s == this) return i;
    ++i;
  }
  // Reached only if the object's list doesn't hold this source.
  return -1;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace wf
