#include "src/player/inits.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace wf {

void inits::start() { audio = getComponent<AudioSource>(); }

void inits::update() {
  if (IsComplete) {
    if (audio && !audio->isPlaying()) world().destroy(&gameObject());
    return;
  }
  // The frame of a spawn gathers no time, so spawns are TimeCreate plus up
  // to one frame apart.
  if (NextTime < TimeCreate) {
    NextTime += world().time().deltaTime;
    return;
  }
  if (audio) audio->play();
  ++Current;
  if (const Template* tmpl = Obj.get()) {
    GameObject* copy = world().spawn(*tmpl, gameObject().position(), 0);
    copy->setLocalScale({gameObject().localScale().x, 1});
  }
  if (Current >= Total) {
    IsComplete = true;
    if (!audio) world().destroy(&gameObject());
  }
  NextTime = 0;
}

}  // namespace wf

using wf::inits;

WF_COMPONENT(inits) {
  WF_FIELDS(Obj, TimeCreate, Total, Current, NextTime, IsComplete);
}
