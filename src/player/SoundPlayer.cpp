/*
 * Plays clips by number over the audio sources of an object, where a channel is a source's place
 * in the list. Both components collect their sources in start, or on the first call if that comes
 * while the list is still empty, and pick turns a bad channel into null so that the callers can
 * drop the request. SoundPlayer takes its clips from acs, while SoundEffects can also be handed
 * one directly.
 */
#include "src/player/SoundPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
AudioSource* pick(const std::vector<AudioSource*>& channels, int i) {
  return i >= 0 && i < int(channels.size()) ? channels[i] : nullptr;
}
}  // namespace

void SoundPlayer::start() { channels_ = gameObject().getComponents<AudioSource>(); }

AudioSource* SoundPlayer::channelAt(int channel) {
  if (channels_.empty()) channels_ = gameObject().getComponents<AudioSource>();
  return pick(channels_, channel);
}

void SoundPlayer::PlaySound(int Index, bool loop, int channel) {
  // The request is recorded even when the checks below turn it down.
  index = channel;
  IsLoop = loop;
  AudioSource* source = channelAt(channel);
  if (!source || Index < 0 || Index >= int(acs.size()) || !acs[Index]) return;
  source->clip = acs[Index];
  source->loop = loop;
  source->play();
}

void SoundPlayer::CloseSound(int channel) {
  if (AudioSource* source = channelAt(channel)) source->stop();
}

void SoundEffects::start() { channels_ = gameObject().getComponents<AudioSource>(); }

void SoundEffects::PlaySound(int Index, int IndexAudio, const AudioClip& clip) {
  if (channels_.empty()) channels_ = gameObject().getComponents<AudioSource>();
  AudioSource* source = pick(channels_, IndexAudio);
  // A clip passed in wins and Index is then not looked at; otherwise a bad Index gives an empty
  // clip, caught below.
  AudioClip chosen = clip ? clip : (Index >= 0 && Index < int(clips.size()) ? clips[Index] : AudioClip{});
  // A wrong number from a caller is a data fault; it must not take the game down.
  if (!source || !chosen) return;
  source->clip = chosen;
  source->loop = false;
  source->play();
}

SoundEffects* SoundEffects::find(World& world) {
  GameObject* o = world.find("Sound Effects");
  return o ? o->getComponent<SoundEffects>() : nullptr;
}

}  // namespace wf

using wf::SoundEffects;
using wf::SoundPlayer;

WF_COMPONENT(SoundPlayer) {
  WF_FIELDS(acs, IsLoop, index);
  WF_METHODS(CloseSound);
}

WF_COMPONENT(SoundEffects) { WF_FIELDS(clips, enemyHit); }
