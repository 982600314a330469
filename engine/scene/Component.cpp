#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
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
  if (object_) world().componentEnabledChanged(*this);
}

RoutineHandle Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }

void Component::stopRoutine(RoutineHandle& handle) {
  world().stopRoutine(handle);
  handle = {};
}

void Component::stopAllRoutines() { world().stopRoutinesOf(*this); }

void Component::invoke(const std::string& method, float delay) { world().invoke(*this, method, delay); }

void Component::invokeRepeating(const std::string& method, float delay, float rate) {
  world().invoke(*this, method, delay, rate);
}

void Component::cancelInvoke(const std::string& method) { world().cancelInvoke(*this, &method); }

void Component::cancelInvoke() { world().cancelInvoke(*this, nullptr); }

bool Component::isInvoking(const std::string& method) const { return world().isInvoking(*this, method); }

}  // namespace wf
