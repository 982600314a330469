// The fighter jumps up through a plank of level1 from the ground under it and
// lands on it; standing there it is on the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Assets.h"
#include "engine/tiled/TiledMap.h"
#include "src/player/Controller.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

TEST(PlanksOfLevel1, TheFighterJumpsUpThroughAPlankAndLandsOnIt) {
  GameWorld game;
  registerTiledMaps();
  game.world.loadSceneNow(Assets::path("scenes/level1.json").string());
  for (const char* tag : {"Enemys", "Enmitys", "Bird"})
    for (GameObject* e : game.world.findAllWithTag(tag)) game.world.destroy(e);
  game.frames(2);

  // The plank over the ground near the end of the level, three units up.
  const Collider* plank = nullptr;
  for (GameObject* o : game.find("platforms")->children())
    if (auto* c = o->getComponent<BoxCollider>(); c && c->bounds().contains({99, -0.1f})) plank = c;
  ASSERT_NE(plank, nullptr);
  ASSERT_TRUE(plank->oneWay());
  const float top = plank->bounds().max().y;
  EXPECT_NEAR(plank->bounds().size.y, 0.28f, 1e-4f) << "as thick as the plank art";

  game.putPlayer({99, top - 3 + 0.05f});
  game.frames(20);
  const float ground = game.player().position().y;
  ASSERT_NEAR(ground, top - 3, 0.05f);
  Controller& controller = *game.player().getComponent<Controller>();
  game.tap(Key::Space);
  float highest = ground;
  bool groundedInside = false;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 20) game.tap(Key::Space);  // the double jump
    game.frames(1);
    float y = game.player().position().y;
    highest = std::max(highest, y);
    if (y > top - 1 && y < top - 0.1f) groundedInside = groundedInside || controller.IsGround();
  }
  EXPECT_GT(highest, top + 1) << "went up through the plank";
  EXPECT_FALSE(groundedInside) << "no ground while passing through it";
  EXPECT_NEAR(game.player().position().y, top, 0.05f) << "landed on it";
  EXPECT_TRUE(controller.IsGround());
  EXPECT_TRUE(game.player().getComponent<Animator>()->getBool("Ground"));
}

}  // namespace
}  // namespace wf::test
