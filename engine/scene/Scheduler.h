#pragma once
// The routines and delayed calls of one World, woken by its clocks.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Routine.h"

namespace wf {

class Component;

// The World's clocks as the scheduler reads them.
struct Clocks {
  std::uint64_t frame = 0;
  double game = 0;  // seconds, scaled
  double real = 0;  // seconds, unscaled
};

// Frames of 1/60 s summed in double are not exact.
constexpr double kClockSlack = 1e-7;

class Scheduler {
 public:
  explicit Scheduler(const Clocks& clocks);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Routines run at once up to their first wait, then when due.
  RoutineHandle startRoutine(Component& owner, Routine routine);
  void stopRoutine(RoutineHandle handle);
  bool routineRunning(RoutineHandle handle) const;
  void stopRoutinesOf(const Component& owner);

  // Calls a named method of the owner after `delay` seconds of game time, then every `repeat` seconds.
  void invoke(Component& owner, const std::string& method, float delay, float repeat = -1);
  // All of the owner's calls when `method` is null.
  void cancelInvoke(const Component& owner, const std::string* method);
  bool isInvoking(const Component& owner, const std::string& method) const;

  // The frame's turns: routines first, then delayed calls.
  void runRoutines();
  void runDelayed();
  // A scene ends: everything stops (a routine that is running ends when it next waits).
  void clear();

 private:
  struct Delayed;
  struct RoutineEntry;
  friend void detail::schedule(RoutineState&, RoutineState::Wake, double);

  // Every removed component stops its routines and calls: looked up by
  // owner (and routines by id), not by a scan of all of them.
  template <class Entry>
  using ByOwner = std::unordered_map<const Component*, std::vector<Entry*>>;
  void forget(const RoutineEntry& e);
  void forget(const Delayed& d);

  const Clocks& clocks_;
  std::list<std::unique_ptr<RoutineEntry>> routines_;
  std::unordered_map<std::uint64_t, RoutineEntry*> routineById_;
  ByOwner<RoutineEntry> routinesByOwner_;  // in the order they started
  std::uint64_t nextRoutineId_ = 1;
  std::list<std::unique_ptr<Delayed>> delayed_;
  ByOwner<Delayed> delayedByOwner_;
};

}  // namespace wf
