#pragma once
// Weak references to scene objects and components: a reference to something
// that has been removed reads as null, so holders never dangle.
#include <memory>

namespace wf {

// Base of everything a Ref can point at; the token dies with the object.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) : alive_(std::make_shared<char>()) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;
  const std::shared_ptr<char>& lifeToken() const { return alive_; }

 protected:
  // Called when the engine removes the object: every Ref to it reads null from now on.
  void expire() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { reset(o.get()); }

  void reset(T* p = nullptr) {
    ptr_ = p;
    if (p && p->lifeToken()) token_ = p->lifeToken(); else { ptr_ = nullptr; token_.reset(); }
  }
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace wf
