// Frames come 60 times a second and physics steps 50: drawing shows bodies,
// and the cameras that follow them, between their last two steps.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TestAtlas.h"

namespace wf::test {
namespace {

constexpr float kFrame = 1.f / 60.f;

PhysicsSettings noGravity() {
  PhysicsSettings s;
  s.gravity = {0, 0};
  return s;
}

// Puts its object on the target in every fixed step, as the game's camera does.
class FollowInSteps : public Component {
 public:
  GameObject* target = nullptr;
  void fixedUpdate() override { gameObject().setPosition(target->position()); }
};

struct Stage {
  Stage() {
    world.addSystem(&physics);
    world.addSystem(&render);
  }
  // A kinematic body moving at constant speed.
  GameObject* runner(Vec2 at, Vec2 velocity, float spin = 0) {
    GameObject* o = world.createObject("Runner");
    o->setPosition(at);
    o->addComponent<BoxCollider>()->setSize({1, 1});
    auto* b = o->addComponent<Body>();
    b->setType(BodyType::Kinematic);
    b->setVelocity(velocity);
    b->setAngularVelocity(spin);
    return o;
  }
  PhysicsSystem physics{noGravity()};
  RenderSystem render;
  World world;
};

TEST(DrawnBetweenSteps, ABodyAtConstantSpeedIsDrawnEvenlyWhileItsLogicStepsInFives) {
  Stage s;
  GameObject* o = s.runner({0, 0}, {6, 0}, 90);
  GameObject* sword = s.world.createObject("Sword", o);
  sword->setLocalPosition({1, 0.5f});
  s.world.tick(kFrame);  // the first step has no earlier pose to come from
  Vec2 lastDrawn, lastLogic;
  float lastTurn = 0;
  int stills = 0;
  for (int frame = 0; frame < 37; ++frame) {
    s.world.tick(kFrame);
    Vec2 drawn = o->drawnPosition();
    float turn = o->drawnRotation();
    if (frame > 0) {
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      if (o->position() == lastLogic) ++stills;
      EXPECT_NEAR(drawn.x - lastDrawn.x, 6 * kFrame, 1e-4f);
      EXPECT_NEAR(drawn.y, 0, 1e-6f);
      EXPECT_NEAR(turn - lastTurn, 90 * kFrame, 1e-3f);
      // A child goes with the drawn pose of its body.
      Vec2 want = drawn + rotateDegrees({1, 0.5f}, turn);
      EXPECT_NEAR(sword->drawnPosition().x, want.x, 1e-4f);
      EXPECT_NEAR(sword->drawnPosition().y, want.y, 1e-4f);
      EXPECT_NEAR(sword->drawnRotation(), turn, 1e-3f);
    }
    lastDrawn = drawn;
    lastLogic = o->position();
    lastTurn = turn;
  }
  EXPECT_EQ(stills, 6) << "the logic keeps the physics steps: no step in one frame of six";
  // The drawing trails the logic by less than a step.
  EXPECT_LE(lastDrawn.x, o->position().x);
  EXPECT_GT(lastDrawn.x, o->position().x - 6 * 0.02f - 1e-4f);
}

TEST(DrawnBetweenSteps, ABodyMovedByCodeOrStoppedIsDrawnWhereItIs) {
  Stage s;
  GameObject* o = s.runner({0, 0}, {6, 0});
  for (int frame = 0; frame < 10; ++frame) s.world.tick(kFrame);
  ASSERT_NE(o->drawnPosition(), o->position());  // between steps

  o->setPosition({20, 3});
  s.world.draw();
  EXPECT_EQ(o->drawnPosition(), Vec2(20, 3));
  // From there it moves on evenly, never drawn behind the place it was put.
  for (int frame = 0; frame < 5; ++frame) {
    s.world.tick(kFrame);
    EXPECT_GE(o->drawnPosition().x, 20.f);
    EXPECT_EQ(o->drawnPosition().y, 3.f);
  }
  o->getComponent<Body>()->setVelocity({0, 0});
  s.world.tick(kFrame);
  s.world.tick(kFrame);
  EXPECT_EQ(o->drawnPosition(), o->position());

  s.world.tick(kFrame);
  o->getComponent<Body>()->setVelocity({6, 0});
  s.world.tick(kFrame);
  s.world.tick(kFrame);
  o->getComponent<Body>()->setEnabled(false);
  EXPECT_EQ(o->drawnPosition(), o->position()) << "a body switched off leaves no shift behind";
}

// The followed runner stays on the same pixel column while a post in the
// world scrolls by the same number of pixels every frame (no stall in six).
TEST(DrawnBetweenSteps, ACameraFollowingABodyInStepsScrollsEvenly) {
  Stage s;
  TempDir dir;
  std::string atlas = writeTestAtlas(dir, "steps", {{"red", 0, 0, 20, 20, {1, 0, 0, 1}, {1, 0, 0, 1}},
                                                    {"green", 0, 20, 20, 20, {0, 1, 0, 1}, {0, 1, 0, 1}}});
  s.render.setScreenshotSize(640, 360);
  GameObject* runner = s.runner({0, 0}, {3, 0});
  runner->addComponent<SpriteRenderer>()->sprite = Sprite::named(atlas + "/red");
  GameObject* post = s.world.createObject("Post");
  post->setPosition({6, 0});
  post->addComponent<SpriteRenderer>()->sprite = Sprite::named(atlas + "/green");
  GameObject* cam = s.world.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>();
  cam->addComponent<FollowInSteps>()->target = runner;

  // The left edges of the red and the green sprite along the middle line.
  auto edges = [&](const std::filesystem::path& file) {
    SDL_Surface* img = IMG_Load(file.string().c_str());
    EXPECT_NE(img, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(img);
    int red = -1, green = -1;
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + rgba->h / 2 * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const Uint8* p = row + 4 * x;
      if (red < 0 && p[0] > 200 && p[1] < 50) red = x;
      if (green < 0 && p[1] > 200 && p[0] < 50) green = x;
    }
    SDL_FreeSurface(rgba);
    return std::pair{red, green};
  };
  for (int frame = 0; frame < 3; ++frame) s.world.tick(kFrame);
  auto file = dir.path() / "shot.png";
  std::vector<int> reds, greens;
  for (int frame = 0; frame < 25; ++frame) {
    s.world.tick(kFrame);
    ASSERT_TRUE(s.render.screenshot(file));
    auto [red, green] = edges(file);
    reds.push_back(red);
    greens.push_back(green);
  }
  // 3 units a second at 360 / 10.8 pixels a unit: 1.67 pixels a frame, snapped to whole pixels.
  for (size_t i = 1; i < reds.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "frame " << i);
    EXPECT_EQ(reds[i], reds[0]);
    int moved = greens[i - 1] - greens[i];
    EXPECT_GE(moved, 1);
    EXPECT_LE(moved, 2);
  }
}

}  // namespace
}  // namespace wf::test
