#pragma once
// Spawns a template `Total` times in a row at its own position, facing its
// own way, with an optional sound; removes itself when done (after the sound).
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class AudioSource;

class inits : public Component {
 public:
  TemplateRef Obj;
  float TimeCreate = 0.05f;  // seconds between spawns
  int Total = 0;
  int Current = 0;
  float NextTime = 0;        // time gathered since the last spawn
  bool IsComplete = false;

  Ref<AudioSource> audio;  // optional

  void start() override;
  void update() override;
};

}  // namespace wf
