/*
 * Checks ray casts, box casts and overlap probes against one fixed row of five unit blocks on the
 * x axis. The fixture's constructor builds the row through block(), which files each collider in a
 * map under its x, so that a test can write at[2] for the block centred at 2. The tests then query
 * the row without stepping the simulation. A derived fixture builds the same row under settings
 * that leave triggers out by default.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Sim.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;

// A row of 1x1 blocks on the x axis: solid ones at 5, 2 and 8 (made in that
// order), a trigger at 6.5, and an enemy's block at 3.5.
class Queries : public ::testing::Test {
 protected:
  // The settings are a parameter because the Sim takes them when it is built; a derived fixture
  // has to choose them before that.
  explicit Queries(PhysicsSettings settings = {}) : sim(settings) {
    // Making 5 before 2 keeps creation order apart from distance order, so hits returned in
    // creation order would fail the nearest-first checks.
    for (float x : {5.f, 2.f, 8.f}) block(x, "Ground", false);
    trigger = block(6.5f, "Ground", true);
    enemy = block(3.5f, "Enemy", false);
  }
  Collider* block(float x, const char* layer, bool isTrigger) {
    GameObject* o = sim.object("block" + std::to_string(x), {x, 0}, layer);
    Collider* c = Sim::box(o, {1, 1}, isTrigger);
    // Float keys work here because every x used (2, 3.5, 5, 6.5, 8) is exact in binary. Looking up
    // an x that has no block would insert a null entry.
    at[x] = c;
    return c;
  }
  static std::vector<float> distances(const std::vector<RaycastHit>& hits) {
    std::vector<float> out;
    for (const auto& h : hits) out.push_back(h.distance);
    return out;
  }
  static std::vector<Collider*> colliders(const std::vector<RaycastHit>& hits) {
    std::vector<Collider*> out;
    for (const auto& h : hits) out.push_back(h.collider);
    return out;
  }

  Sim sim;
  std::map<float, Collider*> at;
  Collider* trigger = nullptr;
  Collider* enemy = nullptr;
  LayerMask ground = Layers::mask({"Ground"});
};

TEST_F(Queries, RaysReportPointNormalAndDistanceNearestFirst) {
  // Found before any step: new colliders join the queries at once.
  RaycastHit first = Physics::raycast({0, 0}, {2, 0}, 20, ground);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider, at[2]);
  EXPECT_NEAR(first.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(first.point.y, 0, 1e-4f);
  EXPECT_NEAR(first.normal.x, -1, 1e-4f);
  // The direction passed was {2, 0}, yet the distance is in world units: the block at 2 begins at
  // 2 - 0.5 = 1.5. A distance counted in direction lengths would be 0.75.
  EXPECT_NEAR(first.distance, 1.5f, 1e-4f);

  auto all = Physics::raycastAll({0, 0}, {1, 0}, 20, ground);
  EXPECT_THAT(colliders(all), ElementsAre(at[2], at[5], trigger, at[8]));
  EXPECT_THAT(distances(all), ElementsAre(testing::FloatNear(1.5f, 1e-4f), testing::FloatNear(4.5f, 1e-4f),
                                          testing::FloatNear(6, 1e-4f), testing::FloatNear(7.5f, 1e-4f)));
  EXPECT_THAT(colliders(Physics::raycastAll({0, 0}, {1, 0}, 20, ground, QueryTriggers::Ignore)),
              ElementsAre(at[2], at[5], at[8]));
  // Without a mask the enemy's block, which begins at 3, takes its place between 2 and 5.
  EXPECT_THAT(colliders(Physics::raycastAll({0, 0}, {1, 0}, 20)),
              ElementsAre(at[2], enemy, at[5], trigger, at[8]));
  EXPECT_THAT(colliders(Physics::raycastAll({0, 0}, {1, 0}, 3, ground)), ElementsAre(at[2]));
  EXPECT_FALSE(Physics::raycast({0, 0}, {-1, 0}, 20, ground));
  // A zero direction is a miss, not an error.
  EXPECT_FALSE(Physics::raycast({0, 0}, {0, 0}, 20, ground));

  // Starting inside a block hits it where the ray starts.
  RaycastHit inside = Physics::raycast({2.2f, 0.1f}, {1, 0}, 20, ground);
  EXPECT_EQ(inside.collider, at[2]);
  EXPECT_EQ(inside.distance, 0.f);
  EXPECT_EQ(inside.point, Vec2(2.2f, 0.1f));
  EXPECT_EQ(inside.normal, Vec2(-1, 0));
  EXPECT_THAT(colliders(Physics::raycastAll({2.2f, 0.1f}, {1, 0}, 20, ground, QueryTriggers::Ignore)),
              ElementsAre(at[2], at[5], at[8]));
}

TEST_F(Queries, BoxCastsListEveryHitNearestFirst) {
  auto hits = sim.physics.boxCastAll({0, 0}, {1, 0.5f}, 0, {1, 0}, 10, ground, QueryTriggers::Ignore);
  EXPECT_THAT(colliders(hits), ElementsAre(at[2], at[5], at[8]));
  // The cast box is 1 wide, so its front runs 0.5 ahead of its centre: 1.5 - 0.5 = 1, 4.5 - 0.5 =
  // 4, 7.5 - 0.5 = 7.
  EXPECT_THAT(distances(hits), ElementsAre(testing::FloatNear(1, 0.02f), testing::FloatNear(4, 0.02f),
                                           testing::FloatNear(7, 0.02f)));
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-3f);
  EXPECT_NEAR(hits[0].normal.y, 0, 1e-3f);
  EXPECT_NEAR(hits[0].point.x, 1.5f, 0.02f);

  // Not far enough; starting in a block; a box turned by 45 degrees reaches it sooner.
  EXPECT_THAT(colliders(Physics::boxCastAll({0, 0}, {1, 0.5f}, 0, {1, 0}, 0.9f, ground)), testing::IsEmpty());
  auto fromInside = Physics::boxCastAll({2.4f, 0}, {1, 0.5f}, 0, {1, 0}, 10, ground, QueryTriggers::Ignore);
  EXPECT_THAT(colliders(fromInside), ElementsAre(at[2], at[5], at[8]));
  EXPECT_EQ(fromInside[0].distance, 0.f);
  RaycastHit turned = Physics::boxCast({0, 0}, {1, 1}, 45, {1, 0}, 10, ground);
  EXPECT_EQ(turned.collider, at[2]);
  // Turned by 45 degrees, the unit square reaches half its diagonal ahead, about 0.707 instead of
  // 0.5, and so hits after about 0.793.
  EXPECT_NEAR(turned.distance, 1.5f - std::sqrt(0.5f), 0.02f);
  // Downwards onto the row, with triggers.
  auto down = Physics::boxCastAll({6, 3}, {4, 0.2f}, 0, {0, -1}, 5, ground);
  // The box spans x from 4 to 8. The block tops are level, so the distances tie and the order is
  // left open.
  EXPECT_THAT(colliders(down), testing::UnorderedElementsAre(at[5], trigger, at[8]));
  EXPECT_NEAR(down[0].normal.y, 1, 1e-3f);
}

TEST_F(Queries, ProbesHonourMasksAndTheTriggerChoice) {
  EXPECT_EQ(Physics::overlapCircle({2, 0.6f}, 0.2f, ground), at[2]);
  // The block's top is at 0.5. The circle at 0.6 reaches down to 0.4, this one only to 0.6.
  EXPECT_EQ(Physics::overlapCircle({2, 0.8f}, 0.2f, ground), nullptr);
  EXPECT_EQ(Physics::overlapCircle({2, 0.6f}, 0.2f, Layers::mask({"Enemy", "Player"})), nullptr);
  EXPECT_EQ(Physics::overlapCircle({3.5f, 0}, 0.1f, Layers::mask({"Enemy"})), enemy);
  // Overlaps have no distance to sort by; the expected order is the one in which the fixture made
  // the blocks.
  EXPECT_THAT(Physics::overlapCircleAll({6.5f, 0}, 2, ground), ElementsAre(at[5], at[8], trigger));
  EXPECT_THAT(Physics::overlapCircleAll({6.5f, 0}, 2, ground, QueryTriggers::Ignore), ElementsAre(at[5], at[8]));
  EXPECT_EQ(Physics::overlapBox({3, 0}, {1.2f, 1}, 0, ground), at[2]);
  EXPECT_EQ(Physics::overlapBox({2.55f, 0.8f}, {1.2f, 0.2f}, 0, ground), nullptr);
  // Flat, the box stays between y 0.7 and 0.9, above the block. Upright, it spans x from 2.45 and
  // y from 0.2, which cuts the block's corner at (2.5, 0.5).
  EXPECT_EQ(Physics::overlapBox({2.55f, 0.8f}, {1.2f, 0.2f}, 90, ground), at[2]);
  EXPECT_THAT(Physics::overlapBoxAll({3.5f, 0}, {2.2f, 0.5f}, 0), ElementsAre(at[5], at[2], enemy));

  // Disabled colliders are not found.
  at[2]->setEnabled(false);
  EXPECT_EQ(Physics::overlapCircle({2, 0.6f}, 0.2f, ground), nullptr);
}

class QueriesWithoutTriggers : public Queries {
 protected:
  // Static because it runs before the base class is constructed, when no member of the object may
  // be used yet.
  static PhysicsSettings settings() {
    PhysicsSettings s;
    s.queriesHitTriggers = false;
    return s;
  }
  QueriesWithoutTriggers() : Queries(settings()) {}
};

TEST_F(QueriesWithoutTriggers, TheSettingDecidesWhenTheQueryDoesNotSay) {
  EXPECT_THAT(Physics::overlapCircleAll({6.5f, 0}, 2, ground), ElementsAre(at[5], at[8]));
  EXPECT_THAT(Physics::overlapCircleAll({6.5f, 0}, 2, ground, QueryTriggers::Include),
              ElementsAre(at[5], at[8], trigger));
}

}  // namespace
}  // namespace wf::test
