/*
 * Turns a component's requests into calls on its World: enabling goes to the World itself,
 * routines and delayed calls to its scheduler. The component must be attached to an object first,
 * because the World is reached through it; only typeName and setEnabled work before that.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/World.h"

namespace wf {

World& Component::world() const { return object_->world(); }

const std::string& Component::typeName() const {
  static const std::string unregistered = "?";
  return type_ ? type_->name : unregistered;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before attachment only the flag is kept; GameObject::attach reports the component to the World
  // later.
  if (object_) world().componentEnabledChanged(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
  // A removed component or an inactive object gets an empty handle, and the routine never begins.
  if (removed_ || !object_->activeInHierarchy()) return {};
  return world().scheduler().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
  world().scheduler().stopRoutine(handle);
  handle = {};
}

void Component::stopAllRoutines() { world().scheduler().stopRoutinesOf(*this); }

// Cancelling and asking need only a known name; with toCall set, the method must also accept an
// empty argument, since a delayed call has none to give.
void Component::requireMethod(const std::string& method, bool toCall) const {
  const MethodInfo* m = type_ ? type_->method(method) : nullptr;
  std::string who = "\"" + typeName() + "\" on \"" + object_->path() + "\"";
  if (!m) throw UnknownName(who + " has no method \"" + method + "\"");
  if (toCall && !m->takes(MethodArg{}))
    throw UnknownName(who + ": method \"" + method + "\" takes " + argPhrase(m->arg) + ", and a delayed call passes none");
}

void Component::invoke(const std::string& method, float delay) {
  // The name is checked before removal, so a wrong one throws even on a removed component.
  requireMethod(method, true);
  if (!removed_) world().scheduler().invoke(*this, method, delay);
}

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  requireMethod(method, true);
  if (!removed_) world().scheduler().invoke(*this, method, delay, rate);
}

void Component::cancelInvoke(const std::string& method) {
  requireMethod(method, false);
  // Passed by address because the overload without a name sends null through the same scheduler
  // call.
  world().scheduler().cancelInvoke(*this, &method);
}

void Component::cancelInvoke() { world().scheduler().cancelInvoke(*this, nullptr); }

bool Component::isInvoking(const std::string& method) const {
  requireMethod(method, false);
  return world().scheduler().isInvoking(*this, method);
}

}  // namespace wf
