#pragma once
// One run of the game: the engine with the store, the platform and the build
// list, driven either by a window in real time or headless, frame by frame.
// Both advance the game in the same frames of 1/60 s.
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameNotice.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/Prefs.h"

namespace wf {

class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  // Both return the process exit code.
  int runHeadless();
  int runWindow();
#if defined(__EMSCRIPTEN__)
  // Starts the game in the page's canvas and returns; the browser's frames
  // drive it from then on. `ended` gets the exit code, and for a run that
  // failed, why, once the run is over.
  void runInBrowser(std::function<void(int, const std::string&)> ended);
#endif
  // The window, one display frame a step (a native loop's or the browser's).
  class WindowRun;
  // At the end of a run: writes the screenshot and the dump asked for; the exit code.
  int finish();
  // What the page's test looks at: the world as --dump writes it, and the
  // screen point a finger presses for the button at `path` (none when a
  // finger could not press it now).
  std::string dumpText();
  std::optional<Vec2> pressPoint(const std::string& path);

 private:
  class Recording;
  void loadStartScene();
  // One game frame: the script's events, the recording, the platform, the
  // world; `draw`: the world draws too (the window draws once per display frame instead).
  void gameFrame(bool draw);
  void applyInput();
  void click(const InputEvent& event);
  // The component of `object` a press clicks; null for none (or no object).
  static Component* buttonOf(GameObject* object);
  // Why a finger could not press `button` on `object` now; nothing when it could.
  std::optional<std::string> whyNotPressable(const GameObject& object, const Component& button);

  Options options_;
  InputScript script_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Engine> engine_;  // after the store and the platform, so it goes first
  std::unique_ptr<Recording> recording_;
  FrameNoticeSource* notice_ = nullptr;  // the platform's, when the run records or replays its notice
  std::size_t nextEvent_ = 0;
  std::vector<InputEvent> taps_;
  SdlInput devices_;  // the script's presses of the devices' own keys and buttons
  void press(const InputEvent& e, bool down);
  long frame_ = 0;  // game frames run so far
};

}  // namespace wf
