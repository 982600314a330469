// The player's body against enemies': standing on one's head, and her first
// frame with an enemy where she was made.
#include <gtest/gtest.h>

#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Nova put on a walking slime's head.
class OnAnEnemy : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(ArenaScene{.player = Vec2{-20, 0.05f}});
    slime = &game.spawn("Slime", {0, 0.02f});
    game.frames(1);
    game.putPlayer({slime->position().x, slime->position().y + 0.75f});
    game.frames(3);
    ASSERT_GT(game.player().position().y, 0.4f) << "she lies on its head";
  }

  Arena game;
  GameObject* slime = nullptr;
};

TEST_F(OnAnEnemy, SheJumpsOffIt) {
  float y = game.player().position().y;
  game.tap(Key::Space);
  game.seconds(0.3f);
  EXPECT_GT(game.player().position().y, y + 1.5f);
}

TEST_F(OnAnEnemy, SheStrikesFromIt) {
  game.tap(Key::J);
  EXPECT_NE(game.player().getComponent<Controller>()->UseAttack, 0);
}

TEST(FirstFrame, AnEnemyAtTheWorldsOriginDoesNotReachAPlayerWhoStartsElsewhere) {
  Arena game;
  game.load(ArenaScene{.player = Vec2{20, 0.05f}}.add(R"({"template": "Grunt", "position": [-0.6, 0.02], "scale": [-1, 1]})"));
  game.frames(60);
  EXPECT_EQ(game.playerHealth(), 1000);
}

}  // namespace
}  // namespace wf::test
