#pragma once
// Timed routines: C++20 coroutines run by the World's scheduler. A routine method
// returns `Routine` and waits with `co_await wait(s)`, `co_await nextFrame()`
// or `co_await waitRealtime(s)`; awaiting another Routine runs it inline.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace wf {

class Scheduler;

// One scheduled chain of routines; the innermost suspended frame is `leaf`.
struct RoutineState {
  enum class Wake { Frame, GameTime, RealTime };
  std::uint64_t id = 0;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;
  Wake wake = Wake::Frame;
  double wakeAt = 0;            // seconds, of game or real time
  std::uint64_t wakeFrame = 0;  // frame number for Wake::Frame
  Scheduler* scheduler = nullptr;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwait {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
          p.state->leaf = p.continuation;
          return p.continuation;
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwait final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // co_await on a Routine inside another one runs it to its end first.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
    h_.promise().state = parent.promise().state;
    h_.promise().continuation = parent;
    h_.promise().state->leaf = h_;
    return h_;
  }
  void await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Handle of a started routine; stopping a finished one does nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
void schedule(RoutineState& state, RoutineState::Wake kind, double amount);

template <RoutineState::Wake kind>
struct WaitAwaiter {
  double amount;  // seconds, or frames for Wake::Frame
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineState* s = h.promise().state;
    s->leaf = h;
    schedule(*s, kind, amount);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time (scaled; stands still at time scale 0).
inline detail::WaitAwaiter<RoutineState::Wake::GameTime> wait(float seconds) { return {seconds}; }
// Seconds of real time (keeps running while the game is paused).
inline detail::WaitAwaiter<RoutineState::Wake::RealTime> waitRealtime(float seconds) { return {seconds}; }
// The next frame.
inline detail::WaitAwaiter<RoutineState::Wake::Frame> nextFrame() { return {1}; }

}  // namespace wf
