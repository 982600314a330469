#pragma once
// The physics body of a scene object. Its colliders, and those of children
// without a body of their own, are its shapes; after each physics step the
// object's position and rotation follow the body, and setting the object's
// position from code moves the body at once (a teleport, not a sweep).
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Math.h"
#include "engine/scene/Registry.h"

class b2Body;
class b2Joint;

namespace wf {

class Collider;
class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };

// Axes a body may not move along. A frozen position axis keeps its
// coordinate bit for bit; combine with |.
enum class Constraints : std::uint8_t {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr Constraints operator|(Constraints a, Constraints b) {
  return Constraints(std::uint8_t(a) | std::uint8_t(b));
}
constexpr Constraints operator&(Constraints a, Constraints b) {
  return Constraints(std::uint8_t(a) & std::uint8_t(b));
}
constexpr Constraints operator~(Constraints a) { return Constraints(~std::uint8_t(a) & 7u); }
// True when every axis of `flags` is frozen in `set`.
constexpr bool hasAll(Constraints set, Constraints flags) { return (set & flags) == flags; }

enum class ForceMode { Force, Impulse };

class Body : public Component {
 public:
  static void describe(TypeBuilder<Body>& t);

  BodyType type() const { return type_; }
  void setType(BodyType type);
  bool isKinematic() const { return type_ == BodyType::Kinematic; }
  // Off means dynamic.
  void setKinematic(bool kinematic) { setType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

  // Metres per second. A frozen axis reads 0 and ignores what is set.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Degrees per second.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  Constraints constraints() const { return constraints_; }
  // Cheap when nothing changes; game code calls it every frame.
  void setConstraints(Constraints constraints);
  // A body that is not simulated neither moves nor touches nor is found by queries.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);
  float mass() const { return mass_; }
  void setMass(float mass);
  float linearDamping() const { return linearDamping_; }
  void setLinearDamping(float damping);

  // The simulated position (equal to the object's after each step).
  Vec2 position() const;
  bool isAwake() const;
  void wakeUp();
  // The colliders that are shapes of this body right now.
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsSystem;
  void applyConstraintsToVelocity();

  // Data.
  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  Constraints constraints_ = Constraints::None;
  bool simulated_ = true;
  float mass_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool continuous_ = false;
  Vec2 velocity_;  // the start velocity in data; the last step's velocity in the dump
  float angularVelocity_ = 0;

  // Simulation state, owned by the PhysicsSystem.
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  b2Joint* lock_ = nullptr;       // holds frozen axes against pushes (put back exactly after each step)
  int lockKind_ = 0;
  Vec2 lockAt_;
  std::vector<Collider*> colliders_;
  size_t index_ = 0;              // in the system's body list
  std::uint64_t stamp_ = 0;       // transform stamps of the object and its parents when last synced
  Vec2 builtScale_{1, 1};         // the object's scale the shapes were built for
  Vec2 held_;                     // coordinates kept by frozen position axes
  // The last pose given to the object (and the body angle it came from).
  float writtenX_ = 0, writtenY_ = 0, writtenRotation_ = 0, writtenAngle_ = 0;
  // The pose the last step started from: drawing blends from it to the written one.
  float fromX_ = 0, fromY_ = 0, fromAngle_ = 0;
  bool drawShifted_ = false;
  bool massDirty_ = false;
};

template <>
struct EnumNames<BodyType> {
  static constexpr std::pair<const char*, BodyType> names[] = {
      {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};
};

// In data: one name ("FreezeRotation") or a list of names (["FreezePositionY", "FreezeRotation"]).
template <>
struct FieldCodec<Constraints> {
  static const char* name() { return "constraints"; }
  static void read(Constraints& v, const Json& j, LoadContext& ctx);
  static Json write(Constraints v);
};

}  // namespace wf
