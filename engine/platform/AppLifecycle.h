#pragma once
// The app's own life: a quit request that the main loop reads, and the
// focus-regained event that the window backend raises.
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace wf {

class AppLifecycle;

// Keeps a focus hook registered while it lives.
class FocusHook {
 public:
  FocusHook() = default;
  FocusHook(FocusHook&& other) noexcept;
  FocusHook& operator=(FocusHook&& other) noexcept;
  ~FocusHook();
  void reset();

 private:
  friend class AppLifecycle;
  struct Hooks;
  FocusHook(std::weak_ptr<Hooks> hooks, int id) : hooks_(std::move(hooks)), id_(id) {}
  std::weak_ptr<Hooks> hooks_;
  int id_ = 0;
};

// How the desktop window should show: full screen, or a window of a size
// (0 x 0: as it is). Phones and headless runs only keep the request.
struct DisplayMode {
  bool fullscreen = false;
  int width = 0, height = 0;
  bool operator==(const DisplayMode&) const = default;
};

class AppLifecycle {
 public:
  AppLifecycle();

  // The game asks; the window backend takes the request at its next frame.
  void requestDisplay(DisplayMode mode) { display_ = mode; displayWaiting_ = true; }
  std::optional<DisplayMode> takeDisplayRequest() {
    if (!displayWaiting_) return std::nullopt;
    displayWaiting_ = false;
    return display_;
  }
  // The last mode asked for (none yet: nullopt).
  std::optional<DisplayMode> displayAsked() const { return display_; }

  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // `hook` runs each time the app regains focus, until the handle goes.
  [[nodiscard]] FocusHook onFocusRegained(std::function<void()> hook);
  // Called by the window backend when the app comes back to the front.
  void focusRegained();
  // For the app coming back from a system dialog it opened (the share
  // sheet): raised at the next pump(), so that the code that opened the
  // dialog has finished before anyone hears of the return.
  void focusRegainedLater() { focusLater_ = true; }
  // Once a frame, from the game thread.
  void pump();

 private:
  std::shared_ptr<FocusHook::Hooks> hooks_;
  bool quit_ = false;
  bool focusLater_ = false;
  std::optional<DisplayMode> display_;
  bool displayWaiting_ = false;
};

}  // namespace wf
