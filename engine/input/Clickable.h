#pragma once
// Something a pointer or the runner's scripted click can press (UI buttons).
namespace wf {

class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual bool interactable() const { return true; }
  virtual void click() = 0;
};

}  // namespace wf
