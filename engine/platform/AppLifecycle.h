#pragma once
// The app's own life: a quit request that the main loop reads, and the
// focus-regained event that the window backend raises.
#include <functional>
#include <map>
#include <memory>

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

class AppLifecycle {
 public:
  AppLifecycle();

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
};

}  // namespace wf
