#pragma once
// Something a pointer or the runner's scripted click can press (UI buttons).
#include <functional>

#include "engine/scene/RunState.h"

namespace wf {

class GameObject;

class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual bool interactable() const { return true; }
  virtual void click() = 0;
};

// Who hears of the clicks a player's pointer makes in this run (a run being recorded).
struct PointerClicks {
  std::function<void(const GameObject& button)> listener;
  static void report(const GameObject& button) {
    if (auto& l = runState<PointerClicks>().listener) l(button);
  }
};

}  // namespace wf
