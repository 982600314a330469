#pragma once
// A component that answers a pointer (a mouse button or a finger) pressed on
// its object or on a child's raycast target.
namespace wf {

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void pointerDown() {}
  // The pressing pointer left or came back over the target.
  virtual void pointerExit() {}
  virtual void pointerEnter() {}
  // The press ends; `over`: the pointer is still over the target.
  virtual void pointerUp(bool /*over*/) {}
  // A sliding press follows the finger: moving onto another sliding target
  // lets go of this one and presses that one (the direction pad).
  virtual bool slides() const { return false; }
};

}  // namespace wf
