#pragma once
// Base of every behaviour attached to a scene object.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace wf {

class GameObject;
class World;
class Collider;
struct ComponentType;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *object_; }
  World& world() const;
  const ComponentType* type() const { return type_; }
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object active in the hierarchy, and past its creation call.
  bool isActiveAndEnabled() const { return live_; }

  // Life cycle, in the engine's order.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(Collider&) {}
  virtual void onCollisionExit(Collider&) {}

  // Timed routines: run at once up to their first wait; they end with the
  // object's deactivation or removal.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls of a named method; they fire on inactive objects too.
  // Naming a method this component has not, or one that needs an argument,
  // throws UnknownName.
  void invoke(const std::string& method, float delay);
  void invokeRepeating(const std::string& method, float delay, float rate);
  void cancelInvoke(const std::string& method);
  void cancelInvoke();
  bool isInvoking(const std::string& method) const;

  template <class T> T* getComponent() const;

 private:
  void requireMethod(const std::string& method, bool toCall) const;
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;     // on-enable delivered, on-disable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool removed_ = false;
  // Places in the World's lists (see Roster).
  std::size_t startSlot_ = 0, updateSlot_ = 0, fixedSlot_ = 0, lateSlot_ = 0;
};

}  // namespace wf
