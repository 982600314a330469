/*
 * Keeps a body's settings in plain members and mirrors them onto a Box2D body while one exists.
 * Setters store the value first and forward it only if body_ is set, so they also work before the
 * simulation has taken the object. Velocities and position are read from Box2D when possible,
 * otherwise from the stored values or the object. Mass and axis locks go through the
 * PhysicsSystem.
 */
#include "engine/physics/Body.h"

#include "engine/physics/B2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Limits.h"
#include "engine/scene/World.h"

namespace wf {

namespace {
constexpr std::pair<const char*, Constraints> kConstraintNames[] = {
    {"None", Constraints::None},
    {"FreezePositionX", Constraints::FreezePositionX},
    {"FreezePositionY", Constraints::FreezePositionY},
    {"FreezePosition", Constraints::FreezePosition},
    {"FreezeRotation", Constraints::FreezeRotation},
    {"FreezeAll", Constraints::FreezeAll},
};

Constraints constraintNamed(const Json& j) {
  if (!j.is_string()) wrongType("a constraint name", j);
  for (const auto& [n, c] : kConstraintNames)
    if (j.get<std::string>() == n) return c;
  std::string all;
  for (const auto& [n, c] : kConstraintNames) all += std::string(all.empty() ? "" : ", ") + n;
  throw FieldError("unknown constraint \"" + j.get<std::string>() + "\" (one of: " + all + ")");
}

}  // namespace

// Names in a list are combined, so an empty list means None. v is assigned only after the whole
// list has been read, so an unknown name leaves it as it was.
void FieldCodec<Constraints>::read(Constraints& v, const Json& j, LoadContext&) {
  if (j.is_array()) {
    Constraints all = Constraints::None;
    for (const auto& item : j) all = all | constraintNamed(item);
    v = all;
    return;
  }
  if (!j.is_string()) wrongType("a constraint name or a list of them", j);
  v = constraintNamed(j);
}

// A value with a name of its own is written as that name. Others become a list: 5 matches no entry
// and gives FreezePositionX and FreezeRotation. The recursion ends at once, since each single flag
// is in the table.
Json FieldCodec<Constraints>::write(Constraints v) {
  for (const auto& [n, c] : kConstraintNames)
    if (c == v) return n;
  Json list = Json::array();
  for (Constraints one : {Constraints::FreezePositionX, Constraints::FreezePositionY, Constraints::FreezeRotation})
    if (hasAll(v, one)) list.push_back(FieldCodec<Constraints>::write(one));
  return list;
}

void Body::describe(TypeBuilder<Body>& t) {
  t.field("bodyType", &Body::type_)
      .field("gravityScale", &Body::gravityScale_)
      .field("constraints", &Body::constraints_)
      .field("simulated", &Body::simulated_)
      .field("mass", &Body::mass_)
      .field("linearDamping", &Body::linearDamping_, limits::within(0, kWorldReach))
      .field("angularDamping", &Body::angularDamping_, limits::within(0, kWorldReach))
      .field("continuous", &Body::continuous_)
      .field("velocity", &Body::velocity_, limits::place());
}

void Body::onEnable() {
  if (auto* s = world().system<PhysicsSystem>()) s->bodyEnabled(*this);
}

void Body::onDisable() {
  if (system_) system_->bodyDisabled(*this);
}

void Body::setType(BodyType type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(b2TypeOf(type));
  // Box2D recomputes mass from the fixtures when the type changes, so the body's own mass has to
  // be applied again afterwards.
  system_->applyMass(*this);
  system_->updateLock(*this);
  body_->SetAwake(true);
}

Vec2 Body::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : velocity_; }

void Body::setVelocity(Vec2 v) {
  if (hasAll(constraints_, Constraints::FreezePositionX)) v.x = 0;
  if (hasAll(constraints_, Constraints::FreezePositionY)) v.y = 0;
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(toB2(v));
}

float Body::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
  if (hasAll(constraints_, Constraints::FreezeRotation)) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Body::addForce(Vec2 force, ForceMode mode) {
  // Without a live body the push is dropped, not kept for later. An impulse changes the velocity
  // at once (6 on a dynamic body of mass 2 adds 3 m/s), while a force acts over the next step.
  if (!body_) return;
  if (mode == ForceMode::Impulse) body_->ApplyLinearImpulseToCenter(toB2(force), true);
  else body_->ApplyForceToCenter(toB2(force), true);
}

void Body::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (!body_) return;
  body_->SetGravityScale(scale);
  // A sleeping body would not feel the new gravity until something else woke it.
  body_->SetAwake(true);
}

void Body::setConstraints(Constraints c) {
  if (c == constraints_) return;
  Constraints old = constraints_;
  constraints_ = c;
  if (!body_) return;
  bool rotation = hasAll(c, Constraints::FreezeRotation);
  if (rotation != hasAll(old, Constraints::FreezeRotation)) {
    // This resets Box2D's mass data too, hence applyMass right after.
    body_->SetFixedRotation(rotation);
    system_->applyMass(*this);
  }
  // Only newly frozen axes take a coordinate. Going from FreezePositionX to FreezeAll sets held_.y
  // and leaves held_.x at the value it already had.
  bool newX = hasAll(c, Constraints::FreezePositionX) && !hasAll(old, Constraints::FreezePositionX);
  bool newY = hasAll(c, Constraints::FreezePositionY) && !hasAll(old, Constraints::FreezePositionY);
  if (newX || newY) {
    // The axis stays where it is now, to the last bit.
    Vec2 now = system_->currentPosition(*this);
    if (newX) held_.x = now.x;
    if (newY) held_.y = now.y;
  }
  system_->updateLock(*this);
  applyConstraintsToVelocity();
}

void Body::applyConstraintsToVelocity() {
  if (!body_) return;
  bool fx = hasAll(constraints_, Constraints::FreezePositionX);
  bool fy = hasAll(constraints_, Constraints::FreezePositionY);
  if (!fx && !fy) return;
  b2Vec2 v = body_->GetLinearVelocity();
  // A free axis keeps its speed: (3, -2) with X frozen becomes (0, -2).
  if ((fx && v.x != 0) || (fy && v.y != 0)) {
    if (fx) v.x = 0;
    if (fy) v.y = 0;
    body_->SetLinearVelocity(v);
  }
}

void Body::setSimulated(bool on) {
  if (on == simulated_) return;
  simulated_ = on;
  // The Box2D body itself stays, so position and velocity can still be read from it while it is
  // off.
  if (body_) body_->SetEnabled(on);
}

void Body::setMass(float mass) {
  mass_ = mass;
  if (body_) system_->applyMass(*this);
}

void Body::setLinearDamping(float damping) {
  linearDamping_ = damping;
  if (body_) body_->SetLinearDamping(damping);
}

Vec2 Body::position() const { return body_ ? fromB2(body_->GetPosition()) : gameObject().position(); }

bool Body::isAwake() const { return body_ && body_->IsAwake(); }

void Body::wakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace wf

using wf::Body;
WF_COMPONENT(Body) { Body::describe(t); }
