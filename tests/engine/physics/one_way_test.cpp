// One-way colliders: what rises into them, or meets them from the side or from
// below, passes through; what comes down onto them lands and stays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Sim.h"

namespace wf::test {
namespace {

constexpr float kPlankTop = 3.14f;

struct Planked : Sim {
  explicit Planked(PhysicsSettings settings = {}) : Sim(settings) {
    physicsLog().clear();
    plank = object("Plank", {0, kPlankTop - 0.14f}, "Ground");
    plankBox = box(plank, {4, 0.28f});
    plankBox->setOneWay(true);
  }
  // A crate 0.6 wide and 1 high with its bottom at `bottom`.
  GameObject* crate(float x, float bottom, Vec2 velocity = {}) {
    GameObject* o = object("Crate", {x, bottom + 0.5f});
    box(o, {0.6f, 1});
    o->addComponent<Recorder>();
    Body* b = body(o);
    b->setConstraints(Constraints::FreezeRotation);
    b->setVelocity(velocity);
    return o;
  }
  static float bottom(GameObject* o) { return o->position().y - 0.5f; }
  static Body& bodyOf(GameObject* o) { return *o->getComponent<Body>(); }
  static int touching(GameObject* o) { return o->getComponent<Recorder>()->touching; }

  GameObject* plank = nullptr;
  BoxCollider* plankBox = nullptr;
};

TEST(OneWay, ABodyJumpingUpThroughLandsOnTopAfterwards) {
  Planked sim;
  sim.ground();
  GameObject* c = sim.crate(0, 0, {0, 10});  // rises about 5 units: well past the plank
  float highest = 0;
  bool touchedOnTheWayUp = false;
  for (int i = 0; i < 100 && Planked::bodyOf(c).velocity().y > 0; ++i) {
    sim.steps(1);
    highest = std::max(highest, Planked::bottom(c));
    touchedOnTheWayUp = touchedOnTheWayUp || (Planked::bottom(c) > 0.5f && Planked::touching(c) > 0);  // off the ground
  }
  EXPECT_GT(highest, kPlankTop + 1.5f) << "stopped under the plank";
  EXPECT_FALSE(touchedOnTheWayUp) << "a pass is no contact";
  sim.steps(150);
  EXPECT_NEAR(Planked::bottom(c), kPlankTop, 0.03f);
  EXPECT_NEAR(Planked::bodyOf(c).velocity().y, 0, 1e-3f);
  EXPECT_EQ(Planked::touching(c), 1);
  EXPECT_TRUE(sim.plankBox->bears(Planked::bottom(c), 0));
}

TEST(OneWay, ABodyMovingSidewaysIntoThePlankPassesThrough) {
  for (float speed : {5.f, -5.f}) {
    SCOPED_TRACE(testing::Message() << "speed " << speed);
    Planked sim;
    GameObject* floor = sim.object("Floor", {0, kPlankTop - 0.9f}, "Ground");  // the plank is at waist height
    Sim::box(floor, {40, 1});
    GameObject* c = sim.crate(speed > 0 ? -4.f : 4.f, kPlankTop - 0.4f);
    for (int i = 0; i < 100; ++i) {
      Planked::bodyOf(c).setVelocity({speed, Planked::bodyOf(c).velocity().y});
      sim.steps(1);
    }
    EXPECT_NEAR(c->position().x, speed > 0 ? 6.f : -6.f, 0.05f);
    EXPECT_NEAR(Planked::bottom(c), kPlankTop - 0.4f, 0.03f) << "still on the floor, not on the plank";
  }
}

TEST(OneWay, ABodyHalfThroughStaysPassingUntilItLeaves) {
  // No gravity: the crate stops with its feet just under the plank's top, at
  // rest, where a body coming down would be held; having come from below, it
  // goes back down through.
  PhysicsSettings weightless;
  weightless.gravity = {0, 0};
  Planked sim(weightless);
  GameObject* c = sim.crate(0, kPlankTop - 1.5f, {0, 0.5f});
  Body& b = Planked::bodyOf(c);
  for (int i = 0; i < 400 && Planked::bottom(c) < kPlankTop - 0.03f; ++i) sim.steps(1);
  ASSERT_GE(Planked::bottom(c), kPlankTop - 0.03f) << "stopped under the plank";
  ASSERT_LT(Planked::bottom(c), kPlankTop);
  b.setVelocity({0, 0});
  sim.steps(5);
  b.setVelocity({0, -2});
  sim.steps(50);
  EXPECT_LT(Planked::bottom(c), kPlankTop - 1.5f);
  EXPECT_EQ(Planked::touching(c), 0);

  // Risen clear of it, the same crate is held when it comes down again.
  b.setVelocity({0, 4});
  for (int i = 0; i < 100 && Planked::bottom(c) < kPlankTop + 0.5f; ++i) sim.steps(1);
  b.setVelocity({0, -3});
  sim.steps(50);
  EXPECT_NEAR(Planked::bottom(c), kPlankTop, 0.03f);
}

TEST(OneWay, WhatComesDownStaysOnIt) {
  struct Case {
    const char* what;
    float from;  // bottom above the plank's top
    bool stacked;
  };
  for (Case k : {Case{"dropped close", 0.3f, false}, Case{"falling from high up", 25, false},
                 Case{"a crate on a crate", 0.3f, true}}) {
    SCOPED_TRACE(k.what);
    Planked sim;
    sim.ground();
    GameObject* c = sim.crate(0.5f, kPlankTop + k.from);
    GameObject* top = k.stacked ? sim.crate(0.6f, kPlankTop + 2) : nullptr;
    sim.steps(400);  // long enough to fall asleep too
    EXPECT_NEAR(Planked::bottom(c), kPlankTop, 0.03f);
    if (top) { EXPECT_NEAR(Planked::bottom(top), kPlankTop + 1, 0.05f); }
    EXPECT_EQ(Planked::touching(c), k.stacked ? 2 : 1);
  }
}

TEST(OneWay, ALiftingPlankCarriesWhatStandsOnIt) {
  Planked sim;
  Body* lift = Sim::body(sim.plank, BodyType::Kinematic);
  GameObject* c = sim.crate(0, kPlankTop + 0.2f);
  sim.steps(30);
  lift->setVelocity({0, 2});
  sim.steps(50);
  float plankTop = sim.plank->position().y + 0.14f;
  EXPECT_NEAR(plankTop, kPlankTop + 2, 0.05f);
  EXPECT_NEAR(Planked::bottom(c), plankTop, 0.03f);
}

TEST(OneWay, BearsFeetThatComeDownOntoTheTopOnly) {
  Planked sim;
  sim.steps(1);
  struct Case {
    float bottom, rise;
    bool held;
  };
  for (Case k : {Case{kPlankTop, 0, true}, Case{kPlankTop + 0.05f, -3, true}, Case{kPlankTop - 0.02f, -1, true},
                 Case{kPlankTop - 0.1f, -1, false}, Case{kPlankTop, 4, false}, Case{kPlankTop - 0.2f, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "bottom " << k.bottom << " rise " << k.rise);
    EXPECT_EQ(sim.plankBox->bears(k.bottom, k.rise), k.held);
  }
  sim.plankBox->setOneWay(false);
  EXPECT_TRUE(sim.plankBox->bears(kPlankTop - 0.2f, 4)) << "an ordinary collider bears anything";
}

}  // namespace
}  // namespace wf::test
