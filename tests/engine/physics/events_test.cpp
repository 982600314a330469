/*
 * Checks which trigger and contact calls the physics system makes, to whom, and in what order.
 * Each test builds a Sim, steps it, changes something, and compares the lines that Recorders left
 * in the shared physicsLog(). Lines start with a frame number, which callsOf strips for tests of
 * order alone and frameOf reads for tests of timing. Some ends are expected inside the call that
 * causes them, others only after a later step or tick, so where a check stands between the steps
 * is part of the test.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Sim.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Events : public ::testing::Test {
 protected:
  void SetUp() override { physicsLog().clear(); }

  // The calls one object got, without the frame numbers.
  static std::vector<std::string> callsOf(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : physicsLog()) {
      // "12 Crate enter Zone" becomes "Crate enter Zone" here, and callsOf("Crate") then keeps
      // "enter Zone".
      auto rest = e.substr(e.find(' ') + 1);
      // The space after the name keeps an object whose name merely begins the same way from
      // matching.
      if (rest.rfind(name + " ", 0) == 0) out.push_back(rest.substr(name.size() + 1));
    }
    return out;
  }
  static int frameOf(const std::string& entry) { return std::stoi(entry.substr(0, entry.find(' '))); }
};

TEST_F(Events, BeginStayEndComeInOrderToBothSides) {
  // A dynamic ball, and a trigger on a kinematic body (which Box2D itself
  // would not pair with static shapes), pass through a static trigger zone.
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    SCOPED_TRACE(type == BodyType::Dynamic ? "dynamic" : "kinematic");
    // SetUp runs once for the whole test, so the second body type needs its own clean log.
    physicsLog().clear();
    Sim sim;
    GameObject* mover = sim.object("Mover", {0, 0});
    Sim::circle(mover, 0.25f, type == BodyType::Kinematic);
    Body* b = Sim::body(mover, type);
    b->setGravityScale(0);
    b->setVelocity({5, 0});
    mover->addComponent<Recorder>();
    GameObject* zone = sim.object("Zone", {2, 0});
    Sim::box(zone, {1, 1}, true);
    zone->addComponent<Recorder>();
    // The ball moves 0.1 a step, from x = 0 to about 4. The zone covers 1.5 to 2.5, so with radius
    // 0.25 they overlap while the centre is between 1.25 and 2.75, some 15 steps.
    sim.steps(40);

    const auto& log = physicsLog();
    // Two enters, two exits and at least one pair of stays. The slices below need this many
    // entries to be valid and not overlap.
    ASSERT_GE(log.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 2),
                ElementsAre(testing::EndsWith("Mover enter Zone"), testing::EndsWith("Zone enter Mover")));
    EXPECT_THAT(std::vector<std::string>(log.end() - 2, log.end()),
                ElementsAre(testing::EndsWith("Mover exit Zone"), testing::EndsWith("Zone exit Mover")));
    // A stay for each side on every step in between, none on the step it began.
    int enter = frameOf(log.front()), exit = frameOf(log.back());
    // Entering on frame 13 and leaving on frame 28, for example, leaves 14 frames in between: 4 +
    // 2 * 14 = 32 entries.
    ASSERT_EQ(int(log.size()), 4 + 2 * (exit - enter - 1));
    for (size_t i = 2; i + 2 < log.size(); i += 2) {
      // Entries 2 and 3 belong to the frame after the enter, 4 and 5 to the next, and so on, so a
      // skipped or doubled step shows up here.
      EXPECT_EQ(frameOf(log[i]), enter + int(i / 2));
      EXPECT_THAT(log[i], testing::EndsWith("Mover stay Zone"));
      EXPECT_THAT(log[i + 1], testing::EndsWith("Zone stay Mover"));
    }
    EXPECT_GT(exit - enter, 10);
    EXPECT_EQ(mover->getComponent<Recorder>()->inside, 0);
  }
}

TEST_F(Events, AnOverlapThatStopsBecauseSomethingLeftReportsItsEnd) {
  struct Case {
    const char* what;
    std::function<void(Sim&, GameObject* ball, GameObject* zone)> act;
    bool atOnce;  // before the next step
  };
  // Disabling a collider or deactivating an object must report the end within the call itself.
  // Destroying, changing the body and moving away have until the following steps.
  std::vector<Case> cases = {
      {"zone collider disabled", [](Sim&, GameObject*, GameObject* z) { z->getComponent<BoxCollider>()->setEnabled(false); }, true},
      {"zone deactivated", [](Sim&, GameObject*, GameObject* z) { z->setActive(false); }, true},
      {"zone's parent deactivated", [](Sim&, GameObject*, GameObject* z) { z->parent()->setActive(false); }, true},
      {"zone removed", [](Sim& s, GameObject*, GameObject* z) { s.world.destroy(z); }, false},
      {"ball deactivated", [](Sim&, GameObject* b, GameObject*) { b->setActive(false); }, true},
      {"ball removed", [](Sim& s, GameObject* b, GameObject*) { s.world.destroy(b); }, false},
      {"ball's body disabled", [](Sim&, GameObject* b, GameObject*) { b->getComponent<Body>()->setEnabled(false); }, false},
      {"ball no longer simulated", [](Sim&, GameObject* b, GameObject*) { b->getComponent<Body>()->setSimulated(false); }, false},
      {"zone moved away", [](Sim&, GameObject*, GameObject* z) { z->setPosition({50, 0}); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    physicsLog().clear();
    Sim sim;
    GameObject* ball = sim.object("Ball", {0, 0});
    Sim::circle(ball, 0.25f);
    Sim::body(ball)->setGravityScale(0);
    auto* ballLog = ball->addComponent<Recorder>();
    // One case destroys the ball, so the raw pointers may not be used at the end before this
    // reference has been tested.
    Ref<GameObject> ballRef(ball);
    GameObject* holder = sim.object("Holder", {0, 0});
    GameObject* zone = sim.object("Zone", {0, 0}, "Default", holder);
    auto* zoneLog = zone->addComponent<Recorder>();  // before the collider: it hears of its own deactivation
    Sim::box(zone, {2, 2}, true);
    sim.steps(3);
    // Without an overlap in progress there would be no end to report. A failure here leaves the
    // whole test, not just this case.
    ASSERT_EQ(ballLog->inside, 1);

    c.act(sim, ball, zone);
    if (c.atOnce) {
      // Whoever is still listening has heard the end already.
      if (ball->activeInHierarchy()) { EXPECT_EQ(ballLog->inside, 0); }
      if (zone->activeInHierarchy()) { EXPECT_EQ(zoneLog->inside, 0); }
      // A deactivated ball is not expected to hear the end itself, so the zone's line is looked
      // for instead.
      EXPECT_THAT(physicsLog(), testing::Contains(testing::EndsWith(ball->activeInHierarchy() ? "Ball exit Zone" : "Zone exit Ball")));
    }
    sim.steps(3);
    if (ballRef && ballRef->activeInHierarchy()) { EXPECT_EQ(ballLog->inside, 0); }
    std::vector<std::string> late;
    // Three steps ran before the change, so entries up to frame 4 may still belong to it; anything
    // later is a call for a pair that should be gone.
    for (const auto& e : physicsLog())
      if (frameOf(e) > 4) late.push_back(e);
    EXPECT_THAT(late, IsEmpty());  // no stays after the end
    auto exits = std::count_if(physicsLog().begin(), physicsLog().end(),
                               [](const std::string& e) { return e.find(" exit ") != std::string::npos; });
    // One side may be gone or inactive and miss the call, so one exit is enough. More than two
    // would mean that a side was told twice.
    EXPECT_GE(exits, 1);
    EXPECT_LE(exits, 2);
    EXPECT_EQ(sim.physics.pairCount(), 0u);
  }
}

TEST_F(Events, ReactivatedTriggerBeginsAgainAndSwitchingToTriggerChangesTheKind) {
  Sim sim;
  sim.ground();
  GameObject* crate = sim.object("Crate", {0, 0.5f});
  Sim::box(crate, {1, 1});
  Sim::body(crate);
  crate->addComponent<Recorder>();
  sim.steps(60);  // landed and asleep
  EXPECT_THAT(callsOf("Crate"), ElementsAre("collisionEnter Ground"));

  GameObject* zone = sim.object("Zone", {0, 0.5f});
  // The crate lies still inside this zone, so the overlap has to be found without the crate
  // moving.
  Sim::box(zone, {3, 3}, true);
  sim.steps(1);
  // Off and on again between two steps must not cancel out: the exit comes from the deactivation
  // and the second enter from the next step.
  zone->setActive(false);
  zone->setActive(true);
  sim.steps(1);
  EXPECT_THAT(callsOf("Crate"),
              ElementsAre("collisionEnter Ground", "enter Zone", "exit Zone", "enter Zone"));

  physicsLog().clear();
  sim.world.find("Ground")->getComponent<BoxCollider>()->setTrigger(true);  // the floor becomes a trigger
  // The solid contact ends inside setTrigger, before any step; the same pair then starts anew as
  // an overlap.
  EXPECT_THAT(callsOf("Crate"), ElementsAre("collisionExit Ground"));
  sim.steps(1);
  // The ground's overlap is new in this step and gets an enter, while the zone's is older and gets
  // a stay.
  EXPECT_THAT(callsOf("Crate"), ElementsAre("collisionExit Ground", "enter Ground", "stay Zone"));
}

TEST_F(Events, TheBodysObjectHearsAboutItsChildrensShapes) {
  Sim sim;
  GameObject* hero = sim.object("Hero", {0, 3});
  Sim::body(hero)->setGravityScale(0);
  Sim::box(hero, {1, 2});
  hero->addComponent<Recorder>();
  GameObject* sensor = sim.object("Sensor", {1, 0}, "Default", hero);
  Sim::box(sensor, {0.5f, 0.5f}, true);
  sensor->addComponent<Recorder>();
  GameObject* wall = sim.object("Wall", {1.3f, 3}, "Ground");
  Sim::box(wall, {0.5f, 4});
  wall->addComponent<Recorder>();
  // The sensor sits at world x = 1 and covers 0.75 to 1.25, the wall 1.05 to 1.55. The hero's own
  // box ends at 0.5, so only the sensor touches the wall.
  sim.steps(1);
  EXPECT_THAT(callsOf("Sensor"), ElementsAre("enter Wall"));
  EXPECT_THAT(callsOf("Hero"), ElementsAre("enter Wall"));
  // The wall is given the collider that touched it, so it reads Sensor and not Hero, and it hears
  // of it once.
  EXPECT_THAT(callsOf("Wall"), ElementsAre("enter Sensor"));

  sensor->setActive(false);  // the child's shape leaves; the body's object still hears the end
  EXPECT_THAT(callsOf("Hero"), ElementsAre("enter Wall", "exit Wall"));
  EXPECT_EQ(hero->getComponent<Recorder>()->inside, 0);
}

TEST_F(Events, TheCollisionMatrixKeepsLayersApartInContactsAndOverlaps) {
  Sim sim;
  int player = Layers::index("Player"), enemy = Layers::index("Enemy");
  CollisionMatrix::setCollides(player, enemy, false);
  // Set as player and enemy, asked as enemy and player: the setting holds in both orders.
  EXPECT_FALSE(CollisionMatrix::collides(enemy, player));
  sim.ground();
  GameObject* shield = sim.object("Shield", {0, 2}, "Enemy");
  Sim::box(shield, {4, 0.2f});
  GameObject* aura = sim.object("Aura", {0, 3.5f}, "Enemy");
  Sim::circle(aura, 0.5f, true);
  GameObject* hero = sim.object("Hero", {0, 5}, "Player");
  Sim::box(hero, {1, 1});
  Sim::body(hero);
  hero->addComponent<Recorder>();
  sim.steps(90);
  // Through the enemy's shield and aura, onto the ground.
  EXPECT_THAT(callsOf("Hero"), ElementsAre("collisionEnter Ground"));
  EXPECT_NEAR(hero->position().y, 0.5f, 0.05f);

  // A layer changed at run time takes effect at the next step.
  hero->setPosition({0, 5});
  shield->setLayer(Layers::index("Ground"));
  sim.steps(60);
  // The shield's top is at 2.1 and the hero is half a unit from centre to foot, which gives 2.6.
  // The aura stays on the Enemy layer and so is still absent from the calls below.
  EXPECT_NEAR(hero->position().y, 2.6f, 0.05f);
  EXPECT_THAT(callsOf("Hero"), ElementsAre("collisionEnter Ground", "collisionExit Ground", "collisionEnter Shield"));
}

}  // namespace
}  // namespace wf::test

namespace wf::test {
namespace {

// Hears the end of its own object's life, to see when others hear of it.
class LastWords : public Component {
 public:
  // The dash stands where a frame number would, so cutting at the first space works on these lines
  // too. frameOf does not: stoi throws on a dash.
  void onDestroy() override { physicsLog().push_back("- " + gameObject().name() + " destroyed"); }
};

TEST_F(Events, EndsOfOverlapsWithRemovedObjectsComeAfterTheRemovalsOfTheFrame) {
  Sim sim;
  GameObject* ball = sim.object("Ball", {0, 0});
  Sim::circle(ball, 0.25f);
  Sim::body(ball)->setGravityScale(0);
  ball->addComponent<Recorder>();
  GameObject* zone = sim.object("Zone", {0, 0});
  Sim::box(zone, {2, 2}, true);
  zone->addComponent<Recorder>();
  zone->addComponent<LastWords>();
  GameObject* other = sim.object("Other", {10, 0});
  other->addComponent<LastWords>();
  sim.steps(3);
  physicsLog().clear();
  sim.world.destroy(zone);
  sim.world.destroy(other);  // removed in the same pass, after the zone
  sim.world.tick(1.f / 60);
  std::vector<std::string> calls;
  for (const auto& e : physicsLog()) calls.push_back(e.substr(e.find(' ') + 1));
  // The exit waits until both objects are destroyed, not just the zone. The zone's own Recorder
  // gets no exit, as its object is gone by then.
  EXPECT_THAT(calls, ElementsAre("Zone destroyed", "Other destroyed", "Ball exit Zone"));
  EXPECT_EQ(sim.physics.pairCount(), 0u);
}

}  // namespace
}  // namespace wf::test
