/*
 * Swaps the clip on the level's audio source and puts the old one back, with playing_ pairing each
 * begin() with one end().
 */
#include "src/bosses/BossMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
AudioSource* levelMusic(World& world) {
  GameObject* music = world.findByPath("Music");
  return music ? music->getComponent<AudioSource>() : nullptr;
}
}  // namespace

void BossMusic::begin(World& world, const AudioClip& track) {
  AudioSource* source = levelMusic(world);
  if (!source || !track || playing_) return;
  // Saved before the new track starts, since end() has no other record of it.
  level_ = source->clip;
  playing_ = true;
  source->stop();
  source->loop = true;
  source->play(track);
}

void BossMusic::end(World& world) {
  AudioSource* source = levelMusic(world);
  if (!source || !playing_) return;
  playing_ = false;
  source->stop();
  if (level_) source->play(level_);
}

}  // namespace wf
