#pragma once
// Collision shapes. A collider belongs to the nearest Body on its object or its
// parents (offset by the child's transform); without one it is a static shape
// (ground, walls, trigger zones). A trigger collider only reports overlaps.
//
// A one-way collider (a plank) holds up only what comes down onto it from
// above: a body that meets it rising, from the side or from below passes
// through, and stays passing until it has left it (no contact calls either).
// Up is the world's +y and the plank's top the top of its bounds.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Limits.h"
#include "engine/scene/Math.h"
#include "engine/scene/Registry.h"

class b2Body;
class b2Fixture;

namespace wf {

class Body;
class GameObject;
class PhysicsSystem;

// An axis-aligned box in world units.
struct Bounds {
  Vec2 center, size;
  Vec2 min() const { return center - size * 0.5f; }
  Vec2 max() const { return center + size * 0.5f; }
  Vec2 extents() const { return size * 0.5f; }
  bool contains(Vec2 p) const {
    Vec2 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
};

class Collider : public Component {
 public:
  enum class Shape { Box, Circle };
  virtual Shape shape() const = 0;

  bool isTrigger() const { return isTrigger_; }
  // Switching ends the current overlaps; they begin again, of the new kind, at the next step.
  void setTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  bool oneWay() const { return oneWay_; }
  // Contacts under way keep what they were; the next ones follow the new setting.
  void setOneWay(bool oneWay);
  // Whether this collider holds up something whose lowest point is at
  // `bottom`, moving up at `riseSpeed` (world units): always, unless it is one-way.
  bool bears(float bottom, float riseSpeed) const;

  // The body this collider is a shape of; null for a static collider.
  Body* attachedBody() const { return attached() ? owner_ : nullptr; }
  // Part of the simulation right now (enabled, active, its body live).
  bool attached() const { return fixture_ != nullptr; }
  // The world box around the shape, from the object's current transform.
  virtual Bounds bounds() const = 0;
  bool overlapPoint(Vec2 world) const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // The geometry changed: rebuilt before the next step or query.
  void changed();
  template <class T>
  static void describeCommon(TypeBuilder<T>& t) {
    t.template field<Vec2>("offset", &Collider::offset_, limits::place())
        .template field<bool>("isTrigger", &Collider::isTrigger_)
        .template field<float>("friction", &Collider::friction_)
        .template field<float>("bounciness", &Collider::bounciness_)
        .template field<bool>("oneWay", &Collider::oneWay_);
  }

  Vec2 offset_;
  bool isTrigger_ = false;
  // Frictionless by default: characters set their own speeds and must not
  // stick to walls; a pushable box can ask for friction in its data.
  float friction_ = 0;
  float bounciness_ = 0;
  bool oneWay_ = false;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  b2Body* anchor_ = nullptr;      // the static body of a collider without a Body
  Body* owner_ = nullptr;         // the Body it is a shape of (null when static)
  GameObject* ownerObject_ = nullptr;  // the object of that body, for event delivery
  std::uint32_t id_ = 0;          // creation order: pairs and events are sorted by it
  std::uint64_t stamp_ = 0;       // transform stamps between the object and its body
  int layer_ = 0;                 // the layer its filter was built for
  size_t index_ = 0;              // in the system's list of attached colliders
  int pairs_ = 0;                 // overlaps and contacts it is part of
  bool pending_ = false;          // queued for (re)building
};

class BoxCollider : public Collider {
 public:
  static void describe(TypeBuilder<BoxCollider>& t);
  Shape shape() const override { return Shape::Box; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  Bounds bounds() const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
 public:
  static void describe(TypeBuilder<CircleCollider>& t);
  Shape shape() const override { return Shape::Circle; }
  float radius() const { return radius_; }
  void setRadius(float radius);
  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace wf
