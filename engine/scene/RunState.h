#pragma once
// The values that belong to one run of the app rather than to the process:
// key states, live canvases, warnings already given, the random source, the
// game's own run-time values. Each kind is made from its defaults the first
// time a run asks for it, so a second run in the same process (each test)
// starts as a fresh start does, with nothing to reset by hand.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace wf {

class RunState {
 public:
  RunState() = default;
  ~RunState();
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  // The running World's state; while no World exists, one kept for the process.
  static RunState& current();
  static void setCurrent(RunState* state);

  template <class T>
  T& get() {
    std::size_t slot = slotOf<T>();
    if (slot >= slots_.size()) slots_.resize(slot + 1, nullptr);
    if (!slots_[slot]) {
      made_.push_back(std::make_unique<Holder<T>>());
      slots_[slot] = made_.back().get();
    }
    return static_cast<Holder<T>*>(slots_[slot])->value;
  }

 private:
  struct Value {
    virtual ~Value() = default;
  };
  template <class T>
  struct Holder : Value {
    T value{};
  };
  static std::size_t nextSlot();
  template <class T>
  static std::size_t slotOf() {
    static const std::size_t slot = nextSlot();
    return slot;
  }

  std::vector<Value*> slots_;               // by kind
  std::vector<std::unique_ptr<Value>> made_;  // in the order made, undone backwards
};

// The current run's value of kind T.
template <class T>
T& runState() {
  return RunState::current().get<T>();
}

}  // namespace wf
