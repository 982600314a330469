#pragma once
// A list of live members that may join and leave while it is being walked:
// leaving leaves a hole, filled in by compact() when nobody is walking.
#include <cstddef>
#include <vector>

namespace wf {

template <class T, std::size_t T::*Slot>
class Roster {
 public:
  void add(T* item) {
    item->*Slot = items_.size();
    items_.push_back(item);
  }
  void remove(T* item) {
    std::size_t s = item->*Slot;
    if (s < items_.size() && items_[s] == item) {
      items_[s] = nullptr;
      holes_ = true;
    }
  }
  void compact() {
    if (!holes_) return;
    std::size_t n = 0;
    for (T* t : items_)
      if (t) {
        t->*Slot = n;
        items_[n++] = t;
      }
    items_.resize(n);
    holes_ = false;
  }
  void clear() {
    items_.clear();
    holes_ = false;
  }
  // May hold nulls; walk by index up to a size taken before the walk.
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  T* at(std::size_t i) const { return items_[i]; }

 private:
  std::vector<T*> items_;
  bool holes_ = false;
};

}  // namespace wf
