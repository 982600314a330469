/*
 * Runs coroutine routines and delayed method calls against the clocks it is given. A routine runs
 * at once up to its first wait, which records a wake time through detail::schedule; runRoutines()
 * then resumes those that are due, and runDelayed() does the like for named calls. Code run from
 * either pass may start, stop or cancel entries, so these are only flagged during the walk and
 * erased after it. The indexes by id and by owner hold raw pointers into the two lists, so
 * forget() must run before a single entry is freed.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace wf {

struct Scheduler::RoutineEntry {
  RoutineState state;
  const Component* owner = nullptr;
  bool running = false;
  bool dead = false;
  // Destroying the root also destroys the routines it awaits, since their Routine objects live in
  // its frame. Clearing the handles makes a second call harmless.
  void destroyFrame() {
    if (state.root) state.root.destroy();
    state.root = {};
    state.leaf = {};
  }
  void stop() {
    dead = true;
    if (!running) destroyFrame();  // a running one is destroyed when it returns
  }
};

// `owner` is only the key for lookups; the call goes through `target`, which reads null once the
// component is removed. A negative `repeat` means a single call.
struct Scheduler::Delayed {
  const Component* owner;
  Ref<Component> target;
  std::string method;
  double due;
  float repeat;
  bool cancelled = false;
};

Scheduler::Scheduler(const Clocks& clocks) : clocks_(clocks) {}

namespace {
template <class Map, class Entry>
void unlist(Map& byOwner, const Component* owner, const Entry* entry) {
  auto it = byOwner.find(owner);
  if (it == byOwner.end()) return;
  std::erase(it->second, entry);
  // Drops the key with its last entry, so no empty list stays behind for an owner.
  if (it->second.empty()) byOwner.erase(it);
}
}  // namespace

void Scheduler::forget(const RoutineEntry& e) {
  routineById_.erase(e.state.id);
  unlist(routinesByOwner_, e.owner, &e);
}

void Scheduler::forget(const Delayed& d) { unlist(delayedByOwner_, d.owner, &d); }

Scheduler::~Scheduler() { clear(); }

namespace detail {
void schedule(RoutineState& s, RoutineState::Wake kind, double amount) {
  const Clocks& c = s.scheduler->clocks_;
  s.wake = kind;
  switch (kind) {
    case RoutineState::Wake::Frame: s.wakeFrame = c.frame + std::uint64_t(amount); break;
    case RoutineState::Wake::GameTime: s.wakeAt = c.game + amount; break;
    case RoutineState::Wake::RealTime: s.wakeAt = c.real + amount; break;
  }
}
}  // namespace detail

// ---------------------------------------------------------------- routines

RoutineHandle Scheduler::startRoutine(Component& owner, Routine routine) {
  if (!routine) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->owner = &owner;
  entry->state.id = nextRoutineId_++;
  entry->state.scheduler = this;
  auto handle = routine.release();
  // Awaiters reach the scheduler through this pointer, so it must be set before the first resume.
  handle.promise().state = &entry->state;
  entry->state.root = handle;
  entry->state.leaf = handle;
  RoutineEntry* e = entry.get();
  routines_.push_back(std::move(entry));
  routineById_.emplace(e->state.id, e);
  routinesByOwner_[&owner].push_back(e);
  RoutineHandle result{e->state.id};
  // While this is set, a routine that stops itself is only marked dead; its frame is destroyed
  // below, once it has suspended or ended.
  e->running = true;
  e->state.leaf.resume();
  e->running = false;
  // Copied out first, because the promise goes with the frame. The dead entry itself stays listed
  // until runRoutines() erases it.
  std::exception_ptr error = handle.promise().error;
  if (e->dead || handle.done()) {
    e->dead = true;
    e->destroyFrame();
  }
  if (error) std::rethrow_exception(error);
  return result;
}

void Scheduler::stopRoutine(RoutineHandle handle) {
  if (!handle) return;
  auto it = routineById_.find(handle.id);
  if (it != routineById_.end() && !it->second->dead) it->second->stop();
}

bool Scheduler::routineRunning(RoutineHandle handle) const {
  if (!handle) return false;
  auto it = routineById_.find(handle.id);
  return it != routineById_.end() && !it->second->dead;
}

void Scheduler::stopRoutinesOf(const Component& owner) {
  // A stopped routine's frame is destroyed at once, and what that runs may
  // start another routine of the owner: it is stopped too, as it joins the list.
  for (size_t i = 0;; ++i) {
    // Looked up afresh each round, as a routine started meanwhile can grow the list.
    auto it = routinesByOwner_.find(&owner);
    if (it == routinesByOwner_.end() || i >= it->second.size()) return;
    if (RoutineEntry* e = it->second[i]; !e->dead) e->stop();
  }
}

void Scheduler::runRoutines() {
  for (auto it = routines_.begin(); it != routines_.end(); ++it) {
    RoutineEntry& e = **it;
    if (e.dead) continue;
    bool due = false;
    switch (e.state.wake) {
      case RoutineState::Wake::Frame: due = clocks_.frame >= e.state.wakeFrame; break;
      // The slack counts a wait as over when the clock is just short of wakeAt.
      case RoutineState::Wake::GameTime: due = clocks_.game + kClockSlack >= e.state.wakeAt; break;
      case RoutineState::Wake::RealTime: due = clocks_.real + kClockSlack >= e.state.wakeAt; break;
    }
    if (!due) continue;
    e.running = true;
    e.state.leaf.resume();
    e.running = false;
    // The stored handle has no promise type; the root came from a Routine, so it can be turned
    // back to read the error.
    auto root = Routine::Handle::from_address(e.state.root.address());
    std::exception_ptr error = root.promise().error;
    if (e.dead || root.done()) {
      e.dead = true;
      e.destroyFrame();
    }
    // Ends this pass early: routines further on wait for the next call, which also erases the dead
    // entries.
    if (error) std::rethrow_exception(error);
  }
  routines_.remove_if([&](const std::unique_ptr<RoutineEntry>& e) {
    if (e->dead) forget(*e);
    return e->dead;
  });
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::invoke(Component& owner, const std::string& method, float delay, float repeat) {
  // A negative delay counts as 0, which makes the call due at once, but it is made by
  // runDelayed(), not here.
  delayed_.push_back(std::make_unique<Delayed>(
      Delayed{&owner, Ref<Component>(&owner), method, clocks_.game + std::max(0.f, delay), repeat}));
  delayedByOwner_[&owner].push_back(delayed_.back().get());
}

// A null method cancels all of the owner's calls. They are only flagged, so a delayed call may
// cancel itself.
void Scheduler::cancelInvoke(const Component& owner, const std::string* method) {
  auto it = delayedByOwner_.find(&owner);
  if (it == delayedByOwner_.end()) return;
  for (Delayed* d : it->second)
    if (!method || d->method == *method) d->cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& method) const {
  auto it = delayedByOwner_.find(&owner);
  if (it == delayedByOwner_.end()) return false;
  for (const Delayed* d : it->second)
    if (!d->cancelled && d->method == method) return true;
  return false;
}

void Scheduler::runDelayed() {
  // Calls made by a call are appended and looked at in this same pass when due.
  for (auto it = delayed_.begin(); it != delayed_.end(); ++it) {
    Delayed& d = **it;
    if (d.cancelled || d.due > clocks_.game + kClockSlack) continue;
    Component* target = d.target.get();
    if (!target) { d.cancelled = true; continue; }
    // Settled before the call, so a cancel made inside it holds. The step is added to the due
    // time, not to the clock: due 2.0 with repeat 0.5, run at 2.1, is next due at 2.5. A repeat of
    // 0 still advances by 1e-3, and an entry runs at most once per pass.
    if (d.repeat >= 0) d.due += std::max(d.repeat, 1e-3f);
    else d.cancelled = true;
    callMethod(*target, d.method);
  }
  delayed_.remove_if([&](const std::unique_ptr<Delayed>& d) {
    if (d->cancelled) forget(*d);
    return d->cancelled;
  });
}

void Scheduler::clear() {
  for (auto& e : routines_) e->stop();
  // A routine that is running now keeps its entry, since the code that resumed it still uses it on
  // return.
  routines_.remove_if([&](const std::unique_ptr<RoutineEntry>& e) {
    if (!e->running) forget(*e);
    return !e->running;
  });
  delayed_.clear();
  delayedByOwner_.clear();
}

}  // namespace wf
