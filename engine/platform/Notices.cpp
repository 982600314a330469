/*
 * Holds two process-wide queues of messages, oldest first, and writes log lines to stderr. The
 * static methods forward to a Queue, which locks its mutex for the whole of each operation.
 * Startup reports are taken all together, screen messages one at a time.
 */
#include "engine/platform/Notices.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace wf {

namespace {

// Reports may come from the notice thread's neighbourhood as well as the
// game thread, so the queues are guarded.
struct Queue {
  std::mutex mutex;
  std::deque<std::string> items;

  void push(std::string s) {
    std::lock_guard lock(mutex);
    items.push_back(std::move(s));
  }
  // Returns copies, as references into the deque would be unguarded once the lock is released.
  std::vector<std::string> snapshot() {
    std::lock_guard lock(mutex);
    return {items.begin(), items.end()};
  }
  // Copying and clearing share one lock, so a message pushed meanwhile lands in this batch or the
  // next and is not lost.
  std::vector<std::string> drain() {
    std::lock_guard lock(mutex);
    std::vector<std::string> out(items.begin(), items.end());
    items.clear();
    return out;
  }
  std::optional<std::string> pop() {
    std::lock_guard lock(mutex);
    if (items.empty()) return std::nullopt;
    std::string s = std::move(items.front());
    items.pop_front();
    return s;
  }
  void clear() {
    std::lock_guard lock(mutex);
    items.clear();
  }
};

// Built on first use, so it works however early the first report comes.
Queue& startupQueue() {
  static Queue q;
  return q;
}
Queue& screenQueue() {
  static Queue q;
  return q;
}

}  // namespace

void platformLog(std::string_view line) {
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "wishorb: %.*s\n", static_cast<int>(line.size()), line.data());
}

void StartupNotices::report(std::string message) {
  // Logged first, because the next line moves the text away.
  platformLog(message);
  startupQueue().push(std::move(message));
}
std::vector<std::string> StartupNotices::take() { return startupQueue().drain(); }
std::vector<std::string> StartupNotices::pending() { return startupQueue().snapshot(); }
void StartupNotices::clear() { startupQueue().clear(); }

void ScreenMessages::post(std::string message) { screenQueue().push(std::move(message)); }
std::optional<std::string> ScreenMessages::next() { return screenQueue().pop(); }
std::vector<std::string> ScreenMessages::pending() { return screenQueue().snapshot(); }
void ScreenMessages::clear() { screenQueue().clear(); }

}  // namespace wf
