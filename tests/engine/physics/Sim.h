#pragma once
// A world with physics for the tests, and a component that records the
// trigger and contact calls it gets.
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace wf::test {

// "<frame> <object> <call> <other object>", for every Recorder.
std::vector<std::string>& physicsLog();

class Recorder : public Component {
 public:
  int inside = 0;    // trigger overlaps begun and not yet ended
  int touching = 0;  // solid contacts begun and not yet ended
  void onTriggerEnter(Collider& o) override { ++inside; log("enter", o); }
  void onTriggerStay(Collider& o) override { log("stay", o); }
  void onTriggerExit(Collider& o) override { --inside; log("exit", o); }
  void onCollisionEnter(Collider& o) override { ++touching; log("collisionEnter", o); }
  void onCollisionExit(Collider& o) override { --touching; log("collisionExit", o); }

 private:
  void log(const char* what, Collider& other);
};

struct Sim {
  explicit Sim(PhysicsSettings settings = {}) : physics(settings) { world.addSystem(&physics); }
  PhysicsSystem physics;  // before the world: it outlives the world's objects
  World world;

  GameObject* object(const std::string& name, Vec2 position, const std::string& layer = "Default",
                     GameObject* parent = nullptr) {
    GameObject* o = world.createObject(name, parent);
    o->setLayer(Layers::index(layer));
    if (parent) o->setLocalPosition(position);
    else o->setPosition(position);
    return o;
  }
  static BoxCollider* box(GameObject* o, Vec2 size, bool trigger = false) {
    auto* c = o->addComponent<BoxCollider>();
    c->setSize(size);
    c->setTrigger(trigger);
    return c;
  }
  static CircleCollider* circle(GameObject* o, float radius, bool trigger = false) {
    auto* c = o->addComponent<CircleCollider>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    return c;
  }
  static Body* body(GameObject* o, BodyType type = BodyType::Dynamic) {
    auto* b = o->addComponent<Body>();
    b->setType(type);
    return b;
  }
  // A wide floor whose top is at y = 0.
  GameObject* ground() {
    GameObject* g = object("Ground", {0, -0.5f}, "Ground");
    box(g, {40, 1});
    return g;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.tick(0.02f);  // one physics step per frame
  }
};

}  // namespace wf::test
