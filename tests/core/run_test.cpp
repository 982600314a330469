// Each run of the game in one process (as each test is) starts as a fresh start does.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Share.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "src/core/Library.h"
#include "support/AnimatorProblems.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

// What a run leaves behind: a held key, a live canvas, a warning given, hearts spent, a respawn point,
// layers kept apart, a share made.
void playARun() {
  GameWorld game;
  game.load(R"({"name": "s", "objects": [{"name": "HUD", "components": [{"type": "Canvas"}]}]})");
  game.hold(Key::J);
  game.frames(2);
  {
    ExpectedAnimatorProblems expected;
    game.world.createObject("Hero")->addComponent<Animator>()->play("Nowhere");
  }
  Library::setHeart(1);
  Library::run().SavePosition = {4, 2};
  CollisionMatrix::setCollides(Layers::index("Player"), Layers::index("Enemy"), false);
  Platform::current().share().shareText("Wishorb", "my run");
  ASSERT_TRUE(Input::held(Key::J));
  ASSERT_EQ(Canvas::live(game.world).size(), 1u);
  ASSERT_EQ(Animator::reportedProblems().size(), 1u);
}

TEST(Runs, ASecondRunInTheSameProcessStartsFresh) {
  playARun();
  GameWorld game;
  game.frames(1);
  EXPECT_FALSE(Input::held(Key::J));
  EXPECT_TRUE(Canvas::live(game.world).empty());
  EXPECT_TRUE(Animator::reportedProblems().empty());
  EXPECT_EQ(Library::heart(), 3);
  EXPECT_EQ(Library::run().SavePosition, Vec2{});
  EXPECT_TRUE(CollisionMatrix::collides(Layers::index("Player"), Layers::index("Enemy")));
  EXPECT_FALSE(CollisionMatrix::collides(Layers::index("UI"), Layers::index("Player"))) << "the shipped matrix";
  EXPECT_TRUE(dynamic_cast<RecordingShare&>(Platform::current().share()).shared.empty());
  // The warning is said again in this run: once a run, not once a process.
  ExpectedAnimatorProblems expected;
  game.world.createObject("Hero")->addComponent<Animator>()->play("Nowhere");
  EXPECT_EQ(Animator::reportedProblems().size(), 1u);
}

}  // namespace
}  // namespace wf::test
