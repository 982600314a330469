// The backdrops' scroll: each layer tagged "BackGround" follows the camera's
// moves scaled by minus the depth it had at the start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/LoadError.h"
#include "src/level/Parallaxing.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

// A camera, two layers at their depths and the scroller; `extra` goes into the scroller's fields.
std::string scene(const std::string& extra = "", const char* tag = "BackGround") {
  // The text in `extra` lands right after the component's type, so it has to begin with a comma,
  // as in `, "Smoothing": 0.5`. Both layers get the same tag, and the third number of a position
  // is the depth.
  return std::string(R"({"objects": [
    {"name": "camera", "tag": "MainCamera", "position": [0, 0]},
    {"name": "far", "tag": ")") + tag + R"(", "position": [0, 0, -0.5]},
    {"name": "near", "tag": ")" + tag + R"(", "position": [10, 0, 0.5]},
    {"name": "parallax", "components": [{"type": "Parallaxing")" + extra + R"(}]}]})";
}

// Tests load a scene, run one frame so that the scroller takes its starting values, and then pan
// the camera and compare the layers' positions.
struct Scroll : ::testing::Test {
  GameWorld game;
  Vec2 at(const char* name) { return game.find(name)->position(); }
  // Moves the camera and runs one frame.
  void pan(Vec2 by) {
    GameObject* camera = game.find("camera");
    camera->setPosition(camera->position() + by);
    game.frames(1);
  }
};

TEST_F(Scroll, AFarLayerFollowsByItsDepthANearOneGoesAgainstTheCamera) {
  game.load(scene());
  game.frames(1);
  pan({4, 2});
  // The move times minus the depth: (4, 2) times 0.5 is (2, 1). For the near layer it is (-2, -1),
  // which takes it from (10, 0) to (8, -1).
  EXPECT_EQ(at("far"), Vec2(2, 1)) << "depth -0.5 follows half of the move";
  EXPECT_EQ(at("near"), Vec2(8, -1)) << "depth 0.5 goes half of it the other way";
  pan({0, 0});
  EXPECT_EQ(at("far"), Vec2(2, 1)) << "a still camera moves nothing";
}

TEST_F(Scroll, WithoutATaggedLayerNothingMoves) {
  game.load(scene("", "Untagged"));
  game.frames(1);
  pan({4, 2});
  EXPECT_EQ(at("far"), Vec2(0, 0));
  EXPECT_TRUE(game.find("parallax")->getComponent<Parallaxing>()->backgrounds.empty());
}

TEST_F(Scroll, SmoothingTakesThatShareOfTheWayEachFrame) {
  game.load(scene(R"(, "Smoothing": 0.5)"));
  game.frames(1);
  pan({4, 0});
  EXPECT_EQ(at("far"), Vec2(1, 0)) << "half of the way to its target of 2";
}

TEST_F(Scroll, TheRateIsFixedAtTheStart) {
  game.load(scene());
  game.frames(1);
  // If the depth were read each frame, the layer would now follow the whole move and end at x 4.
  game.find("far")->setDepth(-1);
  pan({4, 0});
  EXPECT_EQ(at("far"), Vec2(2, 0)) << "still half of the move";
}

TEST_F(Scroll, TheTaggedLayersReplaceTheChildrenItWasHanded) {
  game.load(R"({"objects": [
    {"name": "camera", "tag": "MainCamera"},
    {"name": "far", "tag": "BackGround", "position": [0, 0, -0.5]},
    {"name": "parallax", "components": [{"type": "Parallaxing"}, {"type": "GetObjs"}],
     "children": [{"name": "child", "position": [0, 0, -1]}]}]})");
  auto* parallax = game.find("parallax")->getComponent<Parallaxing>();
  // The list holds one entry before and after the start, so only the names show that it was
  // replaced.
  ASSERT_EQ(parallax->backgrounds.size(), 1u);
  EXPECT_EQ(parallax->backgrounds[0]->name(), "child") << "on creation, its children";
  game.frames(1);
  ASSERT_EQ(parallax->backgrounds.size(), 1u);
  EXPECT_EQ(parallax->backgrounds[0]->name(), "far") << "at the start, the tagged ones";
  pan({2, 0});
  // At depth -1 the child would have moved the full 2 if it were still in the list.
  EXPECT_EQ(at("child"), Vec2(0, 0));
}

TEST_F(Scroll, ASmoothingOutsideZeroToOneIsRefusedNamingTheField) {
  try {
    game.load(scene(R"(, "Smoothing": 2)"));
    // Reached only if the load did not throw, so that accepting the value fails the test.
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("parallax"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("Smoothing"));
  }
}

}  // namespace
}  // namespace wf::test
