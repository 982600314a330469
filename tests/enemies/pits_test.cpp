// Enemies and pits: a walker that falls into a pit dies there by its own
// health's death and is removed; what it carries comes back to the pit's edge;
// flyers pass over a pit unharmed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/PitFall.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Ground with its top at y 0 on both sides of a pit from x 0 to 3, three deep,
// whose bottom is a death zone as the maps make it; the map's bottom at y -3;
// nothing at all beyond x 23. Nova waits far to the left.
class Pits : public ::testing::Test {
 protected:
  void SetUp() override {
    ArenaScene scene{.player = Vec2{-15, 0.05f}, .flatGround = false};
    scene.add(R"({"name": "Limit Map", "position": [-20, -3]})");
    scene.ground("left ground", {-10, -1.5f}, {20, 3}).ground("right ground", {13, -1.5f}, {20, 3});
    scene.zone("deadzone_1", "DeadZone", {1.5f, -2.5f}, {3, 1});
    game.load(scene);
  }
  GameObject* spawn(const std::string& name, Vec2 at) { return &game.spawn(name, at); }
  // Stands a walker at the pit's left edge a moment, then throws it in, as a
  // strike's knockback would.
  void knockIn(GameObject& enemy) {
    game.frames(20);
    enemy.setPosition({1.5f, -0.6f});
    enemy.getComponent<Body>()->setVelocity({3, -2});
  }
  std::vector<GameObject*> named(const std::string& name) { return game.named(name); }
  Arena game;
};

class EachWalker : public Pits, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachWalker, KnockedIntoAPitItDiesThereAsAKillAndIsRemoved) {
  Ref<GameObject> enemy = spawn(GetParam(), {-1, 0.02f});
  auto* health = enemy->getComponent<EnmitysHealth>();
  knockIn(*enemy);
  ASSERT_GT(game.until([&] { return health->Isdead; }, 2), 0) << "it dies when its feet reach the death zone";
  EXPECT_EQ(health->CurrentHealth, 0);
  EXPECT_GT(Library::GetCoins(), 0) << "a kill like any other pays";
  EXPECT_LT(enemy->position().y, -1.5f) << "down at the bottom of the pit";
  game.frames(2);
  EXPECT_EQ(enemy->getComponent<Animator>()->currentState(), "Dead");
  ASSERT_GT(game.until([&] { return !enemy; }, 3), 0) << "its death clip ends in its removal, so a door can count it";
}

INSTANTIATE_TEST_SUITE_P(Templates, EachWalker, ::testing::Values("Grunt", "Slime", "Brute"));

// Dying on the death zone, or shot dead on the way down.
class OrbCarrier : public Pits, public ::testing::WithParamInterface<bool> {};

TEST_P(OrbCarrier, ThatFallsLeavesItsOrbAtThePitsEdgeWhereNovaTakesIt) {
  GameObject* enemy = spawn("OrbGrunt", {-1, 0.02f});
  knockIn(*enemy);
  if (GetParam()) {
    game.frames(3);
    auto* health = enemy->getComponent<EnmitysHealth>();
    health->MinusHealth({.damage = health->TotalHealth});
  }
  ASSERT_GT(game.until([&] { return named("Wishorb(Clone)").size() == 1; }, 2), 0);
  GameObject* orb = named("Wishorb(Clone)")[0];
  EXPECT_LT(orb->position().x, 0) << "over the ground beside the pit, not down in it";
  EXPECT_NEAR(orb->position().y, 0, 0.1f);

  game.seconds(2);  // the grunt is gone; the orb stays
  ASSERT_EQ(named("Wishorb(Clone)").size(), 1u);
  const int before = Library::run().TotalWishorb;
  game.hold(Key::D);
  game.until([&] { return Library::run().TotalWishorb > before; }, 3);
  game.hold(Key::D, false);
  EXPECT_EQ(Library::run().TotalWishorb, before + 1) << "Nova walks to it and takes it";
  EXPECT_LT(game.player().position().x, 0) << "without a step into the pit";
}

INSTANTIATE_TEST_SUITE_P(Pits, OrbCarrier, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ShotOnItsWayDown" : "DeadOnTheZone"; });

TEST_F(Pits, AHeartRiderOfAFallenFighterDropsItsHeartAtThePitsEdge) {
  GameObject* fighter = game.world.createObject("fighter");
  fighter->setTag("Enemys");
  fighter->setPosition({-1, 0.02f});
  fighter->addComponent<Body>();
  auto* box = fighter->addComponent<BoxCollider>();
  box->setSize({0.6f, 1.6f});
  box->setOffset({0, 0.8f});
  auto* health = fighter->addComponent<EnemysHealth>();
  auto* pit = fighter->addComponent<PitFall>();
  pit->mask_deadGround = Layers::mask({"DeadZone"});
  pit->mask_ground = Layers::mask({"Ground"});
  game.world.spawn("HeartDropper", {-1, 1}, 0, fighter);
  knockIn(*fighter);
  ASSERT_GT(game.until([&] { return health->IsDead; }, 2), 0);
  game.world.destroy(fighter);  // what its behaviour does at the end of its death
  game.frames(2);
  auto hearts = named("Heart(Clone)");
  ASSERT_EQ(hearts.size(), 1u);
  EXPECT_LT(hearts[0]->position().x, 0);
  EXPECT_NEAR(hearts[0]->position().y, 0, 0.1f);
}

TEST_F(Pits, AWalkerThatFallsOutOfTheLevelDiesBelowItsBottom) {
  Ref<GameObject> enemy = spawn("Grunt", {26, 0.5f});
  auto* health = enemy->getComponent<EnmitysHealth>();
  ASSERT_GT(game.until([&] { return health->Isdead; }, 3), 0);
  EXPECT_LT(enemy->position().y, -3 - PitFall::kBelowLevel + 0.5f);
  EXPECT_GT(enemy->position().y, -3 - PitFall::kBelowLevel - 1) << "soon after it passes the limit";
  EXPECT_GT(game.until([&] { return !enemy; }, 3), 0);
}

TEST_F(Pits, FlyersHoldTheirHeightOverAPitAndLive) {
  Ref<GameObject> bat = spawn("Bat", {1.5f, 1.5f});
  Ref<GameObject> fighter = spawn("Vesk", {1.5f, 1});
  game.seconds(3);
  ASSERT_TRUE(bat);
  ASSERT_TRUE(fighter);
  EXPECT_FALSE(bat->getComponent<EnmitysHealth>()->Isdead);
  EXPECT_FALSE(fighter->getComponent<EnemysHealth>()->IsDead);
  EXPECT_NEAR(bat->position().y, 1.5f, 0.05f);
  EXPECT_NEAR(fighter->position().y, 1, 0.05f);
}

}  // namespace
}  // namespace wf::test
