#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "src/camera/MainCamera.h"
#include "src/core/Library.h"

namespace wf {
namespace {

constexpr float kStep = 0.02f;  // one physics step per tick

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::setCurrent(&prefs);
    Screen::setSize(1280, 720);
    world.addSystem(&physics);
    sky.w = 2000;  // 20 units wide
    sky.h = 1000;
  }
  void TearDown() override { Prefs::setCurrent(nullptr); }

  // An ordinary level: sky 20 wide, end of map at x 100, view 10 high.
  MainCamera* level(bool withPlayer = true) {
    if (withPlayer) {
      playerObj = world.createObject("Player");
      playerObj->setTag("Player");
    }
    GameObject* skyObj = world.createObject("sky");
    GameObject* layer = world.createObject("far", skyObj);
    layer->addComponent<SpriteRenderer>()->sprite = Sprite(&sky);
    GameObject* end = world.createObject("End");
    end->setPosition({100, 0});

    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->orthographicSize = 5;
    auto* mc = cam->addComponent<MainCamera>();
    mc->endmap = end;
    mc->SmoothTimeX = mc->SmoothTimeY = 0.1f;
    return mc;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.tick(kStep);
  }
  Vec2 camPos(MainCamera* mc) const { return mc->gameObject().position(); }

  MemoryPrefs prefs;
  SpriteDef sky;
  PhysicsSystem physics;
  World world;
  GameObject* playerObj = nullptr;
};

TEST(SmoothDamp, ReachesAMovingTargetWithoutOvershoot) {
  float x = 0, v = 0;
  float prev = x;
  for (int i = 0; i < 200; ++i) {
    x = smoothDamp(x, 10, v, 0.3f, 0.02f);
    ASSERT_LE(x, 10.f);
    ASSERT_GE(x, prev);
    prev = x;
  }
  EXPECT_NEAR(x, 10, 1e-3f);
  // Roughly the smoothing time to cover most of the way.
  x = 0, v = 0;
  for (int i = 0; i < 15; ++i) x = smoothDamp(x, 10, v, 0.3f, 0.02f);
  EXPECT_GT(x, 5);
  EXPECT_LT(x, 9);
}

TEST_F(CameraTest, OrdinaryLevelLimitsAndPurseFromTheStart) {
  Library::SetCoins(250);
  MainCamera* mc = level();
  steps(1);
  float half = 5.f * 1280.f / 720.f;
  EXPECT_FLOAT_EQ(mc->horzExtent, half);
  EXPECT_FLOAT_EQ(mc->leftBound, half - 10);
  EXPECT_FLOAT_EQ(mc->Right, half - 17);
  EXPECT_FLOAT_EQ(mc->Left, 100 - half);
  EXPECT_FLOAT_EQ(mc->Top, 1.9f);
  EXPECT_FLOAT_EQ(mc->Bottom, 0);
  EXPECT_EQ(mc->currentCoins, 250);
  EXPECT_EQ(mc->player.get(), playerObj);
}

// On every screen shape the view stops at the map's ends (x -17 and 100
// here) and the sky, scaled evenly, still covers it from edge to edge.
TEST_F(CameraTest, EveryScreenShapeStaysInsideTheMapUnderTheSky) {
  struct Shape { int w, h; float skyScale; };
  for (Shape shape : {Shape{1280, 720, 1}, Shape{2400, 1080, 5.f * 2400 / 1080 / 10}, Shape{1024, 768, 1}}) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    for (const char* name : {"Player", "sky", "End", "Main Camera"})
      if (GameObject* o = world.find(name)) world.destroy(o);
    steps(1);
    Screen::setSize(shape.w, shape.h);
    MainCamera* mc = level();
    mc->SmoothTimeX = 0;
    float half = 5.f * shape.w / shape.h;
    for (float x : {-40.f, 200.f}) {
      playerObj->setPosition({x, 0});
      steps(2);
      EXPECT_FLOAT_EQ(camPos(mc).x - half, x < 0 ? -17.f : 100.f - 2 * half);
    }
    EXPECT_NEAR(world.find("sky")->localScale().x, shape.skyScale, 1e-5f);
    EXPECT_GE(world.find("sky")->localScale().x * 20, 2 * half - 1e-4f);
  }
}

TEST_F(CameraTest, OrdinaryLevelViewNeverLeavesItsHeightRange) {
  MainCamera* mc = level();
  mc->SmoothTimeY = 0;  // the sharpest follow gives the limits the hardest test
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 300; ++i) {
    // Jumps far above the top and falls into a pit far below the bottom.
    playerObj->setPosition({10 + i * 0.1f, 40 * std::sin(i * 0.05f)});
    steps(1);
    lowest = std::min(lowest, camPos(mc).y);
    highest = std::max(highest, camPos(mc).y);
  }
  EXPECT_FLOAT_EQ(lowest, 0);
  EXPECT_FLOAT_EQ(highest, 1.9f);

  // Past the end of the map the view stops; shaking doesn't push it out either.
  playerObj->setPosition({500, 1});
  mc->ShakeCamera(3, 10);
  for (int i = 0; i < 60; ++i) {
    steps(1);
    ASSERT_LE(camPos(mc).x, mc->Left);
    ASSERT_GE(camPos(mc).y, 0);
    ASSERT_LE(camPos(mc).y, 1.9f);
  }
}

TEST_F(CameraTest, NarrowLevelSitsAtItsLowerBound) {
  MainCamera* mc = level();
  steps(1);
  mc->Right = 10;
  mc->Left = 5;  // narrower than the view
  playerObj->setPosition({7, 1});
  steps(5);
  EXPECT_FLOAT_EQ(camPos(mc).x, 10);
}

TEST_F(CameraTest, CutScenePositionIsAppliedDirectly) {
  MainCamera* mc = level();
  playerObj->setPosition({20, 1});
  steps(30);
  mc->MovePos = {300, -40};  // far outside the limits
  mc->MoveCamera = true;
  mc->IsShake = true;
  steps(1);
  EXPECT_EQ(camPos(mc), Vec2(300, -40));
  steps(10);
  EXPECT_EQ(camPos(mc), Vec2(300, -40));
  EXPECT_FALSE(mc->ShakeRuning) << "a held camera doesn't shake";
}

TEST_F(CameraTest, ShakeEndsOnItsOwnTimeAndCanStartAgain) {
  MainCamera* mc = level();
  playerObj->setPosition({20, 1});
  steps(100);  // settled
  Vec2 rest = camPos(mc);

  mc->ShakeCamera(0.5f, 1);
  float started = world.time().time;
  float maxOffset = 0;
  int moved = 0;
  for (int i = 0; i < 25; ++i) {
    steps(1);
    float d = (camPos(mc) - rest).length();
    maxOffset = std::max(maxOffset, d);
    moved += d > 1e-4f;
  }
  EXPECT_GT(moved, 20);
  EXPECT_LE(maxOffset, 0.5f * 3);  // offsets wander a little with the follow
  mc->IsShake = true;  // an enemy sets it again meanwhile: no longer shake
  while (mc->IsShake && world.time().time < started + 3) steps(1);
  EXPECT_NEAR(world.time().time - started, 1, kStep + 1e-4f);
  EXPECT_FALSE(mc->ShakeRuning);

  // Set again afterwards it is a new shake, with the last amplitude and length.
  mc->IsShake = true;
  float again = world.time().time;
  while (mc->IsShake && world.time().time < again + 3) steps(1);
  EXPECT_NEAR(world.time().time - again, 1, kStep + 1e-4f);
}

TEST_F(CameraTest, PlainShakeUsesTheDefaults) {
  MainCamera* mc = level();
  playerObj->setPosition({20, 1});
  mc->IsShake = true;
  float started = world.time().time;
  while (mc->IsShake && world.time().time < started + 3) steps(1);
  EXPECT_NEAR(world.time().time - started, 0.3f, kStep + 1e-4f);
  EXPECT_FLOAT_EQ(mc->Shake, 0.05f);
}

TEST_F(CameraTest, FollowsAnInactivePlayerAndStaysWhenItIsRemoved) {
  MainCamera* mc = level();
  playerObj->setPosition({20, 1});
  steps(100);
  playerObj->setActive(false);  // the lose menu hides the fighter
  playerObj->setPosition({40, 1});
  steps(100);
  EXPECT_NEAR(camPos(mc).x, 40, 0.01f);

  world.destroy(playerObj);
  steps(1);
  Vec2 kept = camPos(mc);
  steps(50);
  EXPECT_EQ(camPos(mc), kept);

  // Still shaken and still held inside the limits.
  mc->ShakeCamera(0.5f, 0.5f);
  steps(5);
  EXPECT_NE(camPos(mc), kept);
  mc->gameObject().setPosition({-500, 50});
  steps(1);
  EXPECT_FLOAT_EQ(camPos(mc).x, mc->Right);
  EXPECT_FLOAT_EQ(camPos(mc).y, 1.9f);
}

TEST_F(CameraTest, LeftCameraKeepsThePlayerNearTheLeftEdge) {
  MainCamera* mc = level();
  playerObj->addComponent<SpriteRenderer>()->sprite = Sprite(&sky);  // 20 units: easy to read
  playerObj->setPosition({40, 1});
  mc->LeftCamera = true;
  steps(150);
  EXPECT_NEAR(camPos(mc).x, 40 + mc->horzExtent - 20, 0.01f);
}

TEST_F(CameraTest, FlyingLevelLimitsComeFromTheLimitMap) {
  GameObject* map = world.createObject("Limit Map");
  struct Wall {
    const char* name;
    Vec2 position, size;
  };
  for (Wall w : {Wall{"Limit Right", {-30, 0}, {2, 40}}, Wall{"Limit Left", {80, 0}, {4, 40}},
                 Wall{"Limit Top", {0, 20}, {200, 2}}, Wall{"Limit Bottom", {0, -20}, {200, 6}}}) {
    GameObject* o = world.createObject(w.name, map);
    o->setPosition(w.position);
    o->addComponent<BoxCollider>()->setSize(w.size);
  }
  MainCamera* mc = level();
  mc->IsFly = true;
  playerObj->setPosition({0, 0});
  steps(200);
  float half = mc->horzExtent;
  EXPECT_FLOAT_EQ(mc->Right, -30 + half + 1);
  EXPECT_FLOAT_EQ(mc->Left, 80 - half - 2);
  EXPECT_FLOAT_EQ(mc->Top, 20 - 5 - 1);
  EXPECT_FLOAT_EQ(mc->Bottom, -20 + 5 + 3);
  EXPECT_FLOAT_EQ(mc->FixPositonY, 2);
  EXPECT_NEAR(camPos(mc).y, 2, 0.01f);  // the view's centre sits above the flyer
}

}  // namespace
}  // namespace wf
