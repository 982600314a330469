// Every fighter in level1 runs into both edges of the map and into the side
// of a step, stops there, and runs away again the moment it turns.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/Assets.h"
#include "engine/tiled/TiledMap.h"
#include "src/player/Controller.h"
#include "support/GameWorld.h"
#include "support/Roster.h"

namespace wf::test {
namespace {

class WallsOfLevel1 : public ::testing::TestWithParam<Fighter> {
 protected:
  void SetUp() override {
    game.prefs.setInt("Character", GetParam().index);
    registerTiledMaps();
    game.world.loadSceneNow(Assets::path("scenes/level1.json").string());
    // Only the walls matter here.
    for (const char* tag : {"Enemys", "Enmitys", "Bird"})
      for (GameObject* e : game.world.findAllWithTag(tag)) game.world.destroy(e);
    game.frames(30);
  }
  Controller& controller() { return *game.player().getComponent<Controller>(); }
  float x() { return game.player().position().x; }

  // Holds `into` until the run stops at a wall, then the other way must run at
  // once; gives where it stopped.
  float runIntoThenAway(Key into, Key away, const char* wall) {
    game.hold(into);
    game.seconds(2.5f);
    EXPECT_TRUE(controller().RightGround) << "at " << wall;
    EXPECT_EQ(controller().Speed, 0) << "at " << wall;
    EXPECT_FLOAT_EQ(game.player().getComponent<Animator>()->getFloat("Speed"), 0) << "at " << wall;
    float stopped = x();
    game.hold(into, false);
    game.hold(away);
    game.frames(1);
    EXPECT_EQ(std::abs(controller().Speed), 8) << "turning away from " << wall;
    game.frames(14);
    float direction = away == Key::D ? 1.f : -1.f;
    EXPECT_GT((x() - stopped) * direction, 1.5f) << "walking away from " << wall;
    game.hold(away, false);
    game.frames(2);
    return stopped;
  }
  GameWorld game;
};

TEST_P(WallsOfLevel1, WalksAwayFromBothEdgesAndFromAStep) {
  float mapLeft = game.find("map start")->position().x;
  float mapRight = game.find("endmap")->position().x;
  float start = x();

  EXPECT_LT(runIntoThenAway(Key::A, Key::D, "the left edge"), mapLeft + 1);

  // From the start the first step (a block one tile high) stands a few units to the right.
  game.player().setPosition({start, game.player().position().y});
  game.frames(2);
  float step = runIntoThenAway(Key::D, Key::A, "the step");
  EXPECT_GT(step, start + 5);
  EXPECT_LT(step, start + 12);

  game.player().setPosition({mapRight - 1.5f, game.player().position().y});
  game.frames(30);  // lands on the last ground
  EXPECT_GT(runIntoThenAway(Key::D, Key::A, "the right edge"), mapRight - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, WallsOfLevel1, ::testing::ValuesIn(kFighters), fighterTestName);

}  // namespace
}  // namespace wf::test
