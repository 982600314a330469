#pragma once
// Tells its listeners that something happened, in C++ (not a field in data).
// A listener keeps the Subscription it was given: the subscription ends when
// it goes, and one that outlives its signal does nothing.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wf {

template <class... Args>
class Signal;

class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      end_ = std::move(other.end_);
    }
    return *this;
  }
  ~Subscription() { reset(); }
  void reset() {
    if (end_) std::exchange(end_, nullptr)();
  }
  explicit operator bool() const { return bool(end_); }

 private:
  template <class... Args>
  friend class Signal;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  std::function<void()> end_;
};

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  // A copied component starts without the original's listeners.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  [[nodiscard]] Subscription subscribe(Listener listener) {
    const int id = listeners_->next++;
    listeners_->all.push_back({id, std::move(listener)});
    return Subscription([weak = std::weak_ptr<Listeners>(listeners_), id] {
      if (auto listeners = weak.lock()) listeners->drop(id);
    });
  }

  void emit(Args... args) {
    // A listener may end its own subscription or others', or remove the
    // signal's owner: those gone before their turn are not called.
    auto listeners = listeners_;
    ++listeners->emitting;
    for (size_t i = 0; i < listeners->all.size(); ++i)
      if (Listener call = listeners->all[i].call) call(args...);
    if (--listeners->emitting == 0) listeners->compact();
  }

 private:
  struct Listeners {
    struct Entry {
      int id;
      Listener call;
    };
    std::vector<Entry> all;
    int next = 1;
    int emitting = 0;

    void drop(int id) {
      for (Entry& e : all)
        if (e.id == id) e.call = nullptr;
      if (emitting == 0) compact();
    }
    void compact() {
      std::erase_if(all, [](const Entry& e) { return !e.call; });
    }
  };
  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace wf
