#pragma once
// The physics of one World, on Box2D: bodies and colliders of live objects,
// the fixed step, trigger and contact events, and the scene queries.
//
// Add it to the World (world.addSystem(&physics)) before objects with bodies
// are created, and let it outlive the World's objects (declare it before the
// World). Without it, bodies and colliders do nothing and queries find nothing.
//
// Each step: bodies moved by code are placed, shapes changed since the last
// step are rebuilt, Box2D steps, frozen axes are put back, objects follow their
// bodies, and then the trigger and contact calls go out: ends first, then
// begins, then stays, each in the order the colliders were first simulated.
// An overlap that ends because a collider is disabled or its object
// deactivated reports its end at once; one that ends because its object is
// removed, once the frame's removals are done.
//
// Drawing shows each moving body between the poses before and after the last
// step, as far as game time has gone into the next one, so motion looks even
// at any frame rate; a body moved by code since the step is shown where it is.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/World.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;

namespace wf {

class Body;
class Collider;

class PhysicsSystem : public System {
 public:
  PhysicsSystem();  // with PhysicsSettings::load()
  explicit PhysicsSystem(const PhysicsSettings& settings);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The system of the current World, or null.
  static PhysicsSystem* current();

  void physicsStep(World& world, float dt) override;
  void draw(World& world) override;
  void sceneUnloaded(World& world) override;
  // Ends of overlaps found while objects are being removed go out after the removals.
  void removalsStarting(World&) override { ++depth_; }
  void removalsDone(World&) override;

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  const PhysicsSettings& settings() const { return settings_; }

  // The queries behind Physics::.
  Collider* overlapCircle(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers);
  std::vector<Collider*> overlapCircleAll(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers);
  Collider* overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, QueryTriggers triggers);
  std::vector<Collider*> overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask, QueryTriggers triggers);
  RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, QueryTriggers triggers);
  std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                     QueryTriggers triggers);
  std::vector<RaycastHit> boxCastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                                     LayerMask mask, QueryTriggers triggers);

  // Overlaps and contacts being tracked (for tests and the benchmark).
  size_t pairCount() const { return pairs_.size(); }

 private:
  friend class Body;
  friend class Collider;
  friend class ContactGate;

  struct Pair {
    std::uint64_t key = 0;  // the two collider ids, lower first
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    bool alive = true;
    bool announced = false;  // the begin call went out
    bool fresh = false;      // began this step: no stay yet
  };
  struct Touch {
    std::uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
    bool operator<(const Touch& o) const { return key < o.key; }
  };

  // From the components.
  void bodyEnabled(Body& body);
  void bodyDisabled(Body& body);
  void bodyMassChanged(Body& body);
  void colliderEnabled(Collider& collider);
  void colliderDisabled(Collider& collider);
  void colliderChanged(Collider& collider);
  void colliderTriggerChanged(Collider& collider);

  // Shapes.
  void markPending(Collider& c);
  void flush();
  void resolve(Collider& c);
  void detach(Collider& c, bool endPairs);
  void destroyFixture(Collider& c);
  void buildShape(const Collider& c, b2Body& frame, b2Shape*& out);
  void applyMass(Body& body);
  void updateLock(Body& body);
  void refilter(Collider& c);
  void wakeAround(b2Body& body);
  Vec2 currentPosition(const Body& body) const;

  // The step.
  void syncFromObjects();
  void syncToObjects();
  void clearDrawShift(Body& body);
  void collectTouches();
  void dispatchEvents();
  void endPairsOf(Collider& c);
  void deliverQueuedExits();
  void send(Collider& self, Collider& other, bool trigger, int what);

  bool acceptFixture(const b2Fixture* f, LayerMask mask, QueryTriggers triggers) const;

  PhysicsSettings settings_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<class ContactGate> gate_;
  b2Body* pin_ = nullptr;  // the fixed end of the joints that hold frozen axes
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;  // enabled colliders, with or without a shape
  std::vector<Collider*> pending_;
  std::vector<Body*> massDirty_;
  std::vector<Pair> pairs_;      // sorted by key
  std::vector<Pair> ended_;      // this step's ends, being delivered
  std::vector<Pair> exitQueue_;  // ends found outside the step
  std::vector<Touch> touches_;   // scratch
  std::vector<Pair> merged_;     // scratch
  std::uint32_t nextColliderId_ = 1;
  std::uint64_t matrixVersion_ = 0;
  int depth_ = 0;  // inside event delivery
};

}  // namespace wf
