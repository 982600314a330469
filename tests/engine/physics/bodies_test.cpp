/*
 * Builds small scenes with Sim, steps them by a fixed time and compares positions and velocities
 * with values worked out by hand. Each scene has its own world and physics system, so nothing
 * carries over from one to the next. Changes made through an object or its body are followed by at
 * least one step before the shapes are queried, since the step is what brings them into the
 * simulation. Exact comparisons are used where a value must not drift at all, tolerances where the
 * solver has a say.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Sim.h"
#include "engine/scene/Random.h"

namespace wf::test {
namespace {

// Has to equal the time that Sim::steps() passes to world.tick(), as the expected distances are
// computed from it.
constexpr float kStep = 0.02f;

TEST(Bodies, FallWithTheWorldGravityTimesTheirScale) {
  struct Case {
    Vec2 gravity;
    float scale;
  };
  for (Case c : {Case{{0, -9.81f}, 1}, Case{{0, -9.81f}, 0.5f}, Case{{0, -9.81f}, 0}, Case{{2, -20}, 2}}) {
    SCOPED_TRACE(testing::Message() << "gravity " << c.gravity.y << " scale " << c.scale);
    PhysicsSettings settings;
    settings.gravity = c.gravity;
    Sim sim(settings);
    GameObject* o = sim.object("Rock", {0, 100});
    Sim::box(o, {1, 1});
    Body* b = Sim::body(o);
    b->setGravityScale(c.scale);
    sim.steps(25);
    // 25 steps are half a second, so the last case, with scale 2, ends at exactly its gravity, (2,
    // -20). The height check below sums the velocities of the steps: 1 + 2 + ... + 25 = 325, which
    // makes a fall of about 1.275 in the first case.
    Vec2 expected = c.gravity * (c.scale * 25 * kStep);
    EXPECT_NEAR(b->velocity().x, expected.x, 1e-3f);
    EXPECT_NEAR(b->velocity().y, expected.y, 1e-3f);
    // Semi-implicit Euler: each step moves by the velocity after it.
    EXPECT_NEAR(o->position().y, 100 + c.gravity.y * c.scale * kStep * kStep * (25 * 26 / 2), 1e-3f);
    EXPECT_EQ(o->position(), b->position());
  }
}

TEST(Bodies, FrozenYHoldsToTheLastBitWhileXMoves) {
  Sim sim;
  sim.ground();
  GameObject* hero = sim.object("Hero", {0, 3.1234567f});
  Sim::box(hero, {1, 2});
  Body* b = Sim::body(hero);
  sim.steps(5);  // falling a little first
  float y = hero->position().y;
  ASSERT_LT(y, 3.1234567f);
  b->setConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);
  b->setVelocity({4, -3});  // the frozen part is dropped
  // Read before any step: the frozen part goes when the velocity is set, not when the body next
  // moves.
  EXPECT_EQ(b->velocity().y, 0.f);
  for (int frame = 0; frame < 50; ++frame) {
    sim.steps(1);
    ASSERT_EQ(hero->position().y, y) << "frame " << frame;
    // Setting the same constraints again must not nudge the held height, which is compared exactly
    // in each frame.
    b->setConstraints(Constraints::FreezePositionY | Constraints::FreezeRotation);  // every frame, as game code does
  }
  EXPECT_NEAR(hero->position().x, 4 * 50 * kStep, 1e-3f);
  EXPECT_EQ(b->velocity().y, 0.f);
  EXPECT_EQ(hero->rotation(), 0.f);

  // Something landing on the hovering hero does not push it down.
  b->setVelocity({0, 0});
  // The centres start 2 apart and touch at 1 + 0.5 = 1.5, so the crate falls half a unit onto the
  // hero, a little off centre.
  GameObject* crate = sim.object("Crate", hero->position() + Vec2{0.2f, 2});
  Sim::box(crate, {1, 1});
  Sim::body(crate)->setMass(5);
  for (int frame = 0; frame < 60; ++frame) {
    sim.steps(1);
    ASSERT_EQ(hero->position().y, y) << "frame " << frame;
  }
  EXPECT_NEAR(crate->position().y, y + 1.5f, 0.05f);  // resting on the hero

  b->setConstraints(Constraints::FreezeRotation);  // free again: it falls
  sim.steps(5);
  EXPECT_LT(hero->position().y, y);
}

TEST(Bodies, FrozenAxesResistCollisionsAndFreezingTakesTheMovedPosition) {
  Sim sim;
  GameObject* post = sim.object("Post", {0, 0});
  Sim::box(post, {1, 1});
  Body* pb = Sim::body(post);
  pb->setConstraints(Constraints::FreezeAll);
  GameObject* crate = sim.object("Crate", {0.2f, 2});
  Sim::box(crate, {1, 1});
  Sim::body(crate)->setMass(50);
  // 80 steps are 1.6 seconds, time enough to fall one unit and settle. The tops meet at 0.5, which
  // puts the crate's centre at 1.
  sim.steps(80);  // the heavy crate lands on the post and rests on it
  EXPECT_EQ(post->position(), Vec2(0, 0));
  EXPECT_EQ(post->rotation(), 0.f);
  EXPECT_NEAR(crate->position().y, 1, 0.05f);

  // Moved by code, then frozen before the next step: it holds the new place.
  pb->setConstraints(Constraints::None);
  post->setPosition({10, 5.5f});
  // The freeze has to take x = 10 from the object just moved and not the 0 the body had in the
  // last step. Y stays free, so the post still falls.
  pb->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
  pb->setVelocity({3, 0});
  sim.steps(10);
  EXPECT_EQ(post->position().x, 10.f);
  EXPECT_LT(post->position().y, 5.5f);
}

TEST(Bodies, KinematicBodiesMoveByVelocityAloneAndCarryWhatLandsOnThem) {
  Sim sim;
  GameObject* lift = sim.object("Lift", {0, 1});
  Sim::box(lift, {4, 0.5f});
  Body* lb = Sim::body(lift, BodyType::Kinematic);
  // Gravity does not act on a kinematic body: 100 steps at 0.5 lift it by exactly one unit, from 1
  // to 2.
  lb->setVelocity({0, 0.5f});
  GameObject* crate = sim.object("Crate", {0, 3});
  Sim::box(crate, {1, 1});
  Sim::body(crate);
  sim.steps(100);
  EXPECT_TRUE(lb->isKinematic());
  EXPECT_NEAR(lift->position().y, 1 + 0.5f * 100 * kStep, 1e-3f);
  EXPECT_EQ(lift->position().x, 0.f);
  // Half the lift's height plus half the crate's, so the crate should end near 2.75.
  EXPECT_NEAR(crate->position().y, lift->position().y + 0.25f + 0.5f, 0.05f);  // riding on top

  lb->setKinematic(false);  // now it falls like anything else
  // The lift still has its upward 0.5 when it turns dynamic; ten steps let gravity overcome it.
  sim.steps(10);
  EXPECT_LT(lb->velocity().y, 0.f);
}

TEST(Bodies, ChildCollidersAreShapesOfTheNearestBodyAndMirrorWithFacing) {
  Sim sim;
  GameObject* hero = sim.object("Hero", {0, 5});
  Body* b = Sim::body(hero);
  BoxCollider* torso = Sim::box(hero, {1, 1});
  // Moves the torso off centre so that mirroring shows: it covers x from 0 to 1, and from -1 to 0
  // once the hero has turned.
  torso->setOffset({0.5f, 0});
  // Has no Body of its own, so its circle goes to the hero's body, while the pet's Body keeps the
  // pet's box apart.
  GameObject* hand = sim.object("Hand", {2, 0}, "Default", hero);
  CircleCollider* fist = Sim::circle(hand, 0.25f);
  GameObject* pet = sim.object("Pet", {-3, 0}, "Default", hero);  // its own body: not the hero's shape
  Sim::body(pet);
  BoxCollider* petBox = Sim::box(pet, {0.5f, 0.5f});
  sim.steps(1);

  EXPECT_THAT(b->colliders(), testing::UnorderedElementsAre(torso, fist));
  EXPECT_EQ(fist->attachedBody(), b);
  EXPECT_NE(petBox->attachedBody(), b);
  float y = hero->position().y;
  EXPECT_TRUE(fist->overlapPoint({2, y}));
  EXPECT_TRUE(torso->overlapPoint({0.9f, y}));

  hero->setLocalScale({-1, 1});  // turning round mirrors every shape of the body
  sim.steps(1);
  // The hero is falling all the time, so the height is read again after each step.
  y = hero->position().y;
  EXPECT_TRUE(fist->overlapPoint({-2, y}));
  EXPECT_FALSE(fist->overlapPoint({2, y}));
  EXPECT_TRUE(torso->overlapPoint({-0.9f, y}));
  EXPECT_FALSE(torso->overlapPoint({0.9f, y}));

  hand->setLocalPosition({0, 1});  // a child moved under its body
  sim.steps(1);
  EXPECT_TRUE(fist->overlapPoint(hero->position() + Vec2{0, 1}));
}

TEST(Bodies, CodeThatSetsThePositionTeleportsTheBody) {
  Sim sim;
  sim.ground();
  GameObject* ball = sim.object("Ball", {0, 0.5f});
  Sim::circle(ball, 0.5f);
  Body* b = Sim::body(ball);
  sim.steps(60);
  // The teleport below has to work on a sleeping body, which the simulation would otherwise leave
  // alone.
  ASSERT_FALSE(b->isAwake());  // resting bodies sleep

  ball->setPosition({6, 4});
  b->setVelocity({1, 0});
  sim.steps(1);
  // The new velocity already counts in the first step: 1 * 0.02 on top of the 6.
  EXPECT_NEAR(ball->position().x, 6 + kStep, 1e-4f);
  EXPECT_NEAR(ball->position().y, 4, 0.01f);
  // The old place is searched on all layers. The circle reaches down to y = 0.4 and so misses the
  // floor, whose top is at 0.
  EXPECT_EQ(sim.physics.overlapCircle({0, 0.5f}, 0.1f, LayerMask::everything(), QueryTriggers::Default), nullptr);
  EXPECT_NE(sim.physics.overlapCircle(ball->position(), 0.1f, Layers::mask({"Default"}), QueryTriggers::Default),
            nullptr);

  // A static collider moved by code is found at its new place.
  GameObject* wall = sim.object("Wall", {-5, 1}, "Ground");
  Sim::box(wall, {1, 2});
  // One step at the old place first, so that the move is made on a collider the simulation already
  // knows.
  sim.steps(1);
  wall->setPosition({-8, 1});
  sim.steps(1);
  EXPECT_EQ(sim.physics.overlapCircle({-5, 1}, 0.1f, Layers::mask({"Ground"}), QueryTriggers::Default), nullptr);
  EXPECT_NE(sim.physics.overlapCircle({-8, 1}, 0.1f, Layers::mask({"Ground"}), QueryTriggers::Default), nullptr);
}

TEST(Bodies, SameSceneAndSeedGiveTheSamePositionsBitForBit) {
  // Seeds and builds everything anew, so the two runs can differ only if a result depends on
  // something outside the scene and the seed.
  auto run = [] {
    Random::seed(7);
    Sim sim;
    sim.ground();
    std::vector<GameObject*> pile;
    for (int i = 0; i < 40; ++i) {
      GameObject* o = sim.object("p" + std::to_string(i), {Random::range(-3.f, 3.f), 1 + i * 0.6f});
      o->setRotation(Random::range(0.f, 90.f));
      // Values in braces are evaluated from left to right, so the random numbers are drawn in the
      // same order in both runs.
      if (i % 2) Sim::box(o, {Random::range(0.3f, 1.f), Random::range(0.3f, 1.f)});
      else Sim::circle(o, Random::range(0.2f, 0.5f));
      Sim::body(o);
      pile.push_back(o);
    }
    sim.steps(300);
    std::vector<float> out;
    for (GameObject* o : pile) out.insert(out.end(), {o->position().x, o->position().y, o->rotation()});
    return out;
  };
  auto first = run();
  auto second = run();
  // Compares 120 floats, three for each of the 40 objects, with no tolerance.
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace wf::test
