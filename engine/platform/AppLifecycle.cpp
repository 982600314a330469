/*
 * Focus callbacks sit in a map that AppLifecycle owns, keyed by a rising id, while each FocusHook
 * holds a weak reference and its id, so dropping a handle after the AppLifecycle is gone does
 * nothing.
 */
#include "engine/platform/AppLifecycle.h"

#include <vector>

namespace wf {

struct FocusHook::Hooks {
  std::map<int, std::function<void()>> byId;
  int nextId = 1;
};

FocusHook::FocusHook(FocusHook&& other) noexcept : hooks_(std::move(other.hooks_)), id_(other.id_) {
  other.id_ = 0;
}

FocusHook& FocusHook::operator=(FocusHook&& other) noexcept {
  if (this != &other) {
    reset();
    hooks_ = std::move(other.hooks_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

FocusHook::~FocusHook() { reset(); }

void FocusHook::reset() {
  if (auto hooks = hooks_.lock()) hooks->byId.erase(id_);
  hooks_.reset();
  id_ = 0;
}

AppLifecycle::AppLifecycle() : hooks_(std::make_shared<FocusHook::Hooks>()) {}

FocusHook AppLifecycle::onFocusRegained(std::function<void()> hook) {
  int id = hooks_->nextId++;
  hooks_->byId.emplace(id, std::move(hook));
  return FocusHook(hooks_, id);
}

void AppLifecycle::focusRegained() {
  // A hook may drop itself or others while running; the ones still there
  // when their turn comes are called.
  std::vector<int> ids;
  for (auto& [id, hook] : hooks_->byId) ids.push_back(id);
  for (int id : ids) {
    auto it = hooks_->byId.find(id);
    if (it == hooks_->byId.end()) continue;
    // A copy, because a hook that resets its own handle erases the map entry and would destroy the
    // function while it runs.
    auto hook = it->second;
    hook();
  }
}

void AppLifecycle::pump() {
  if (focusLater_) {
    // Cleared first, so a hook that asks for another return gets it at the next pump().
    focusLater_ = false;
    focusRegained();
  }
}

}  // namespace wf
