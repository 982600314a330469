#pragma once
// One run of the game: the world with its systems and the build list, driven
// either by a window in real time or headless, frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/PlatformOverlay.h"
#include "engine/ui/UISystem.h"

namespace wf {

class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  // Both return the process exit code.
  int runHeadless();
  int runWindow();

 private:
  void loadStartScene();
  void applyInput(long frame, std::vector<InputEvent>& taps);
  int finish();

  Options options_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Platform> platform_;
  // The systems are declared before the world, so they outlive its objects.
  PhysicsSystem physics_;
  InputSystem input_;
  AudioSystem audio_;
  AnimationSystem anim_;
  RenderSystem render_;
  UISystem ui_;
  PlatformOverlay overlay_;
  World world_;
  std::vector<InputEvent> script_;
  size_t nextEvent_ = 0;
  std::string startScene_;
};

}  // namespace wf
