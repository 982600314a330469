// The player in a small level: running, jumping, flying, walls and death zones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/anim/Animator.h"
#include "engine/input/Bindings.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIText.h"
#include "src/camera/MainCamera.h"
#include "src/core/Library.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "player/TestLevel.h"
#include "support/GameWorld.h"
#include "support/Roster.h"

namespace wf::test {
namespace {

// Steps a one-player level frame by frame, 60 frames to the second, and compares position,
// velocity, pose, text and sounds with what the held keys should give. start() must come before
// the accessors, since they dereference the player of the loaded level without a null check. A key
// given to hold stays down over later frames until it is released with false, so the order of
// holds and frames is part of each scenario. Some tests load the level several times within one
// GameWorld and share its audio log and keys across the rounds.
class PlayerInLevel : public ::testing::Test {
 protected:
  void start(bool fly = false) {
    game.load(level(fly));
    game.frames(30);  // settle on the ground
  }
  // Looked up anew on each call, so it stays right after a test loads another level.
  Controller& controller() { return *game.player().getComponent<Controller>(); }
  Body& body() { return *game.player().getComponent<Body>(); }
  Vec2 pos() { return game.player().position(); }
  GameWorld game;
};

TEST_F(PlayerInLevel, SpawnsAtTheStartAndStands) {
  start();
  EXPECT_NEAR(pos().x, 0, 1e-4);
  EXPECT_NEAR(pos().y, 0, 0.05);
  EXPECT_TRUE(controller().IsGround());
  EXPECT_EQ(game.player().getComponent<Animator>()->currentState(), "Idlea");
  EXPECT_EQ(game.find("THeart")->getComponent<UIText>()->text, "03");
}

TEST_F(PlayerInLevel, RunsAtEightUnitsASecondAndFacesTheWayItRuns) {
  start();
  game.hold(Key::D);
  // Six frames bring the run to full speed before x0 is taken. Then half a second at 8 units gives
  // 4, and the 0.2 allows for one physics step of 8 / 50 = 0.16 units falling on either side.
  game.frames(6);
  float x0 = pos().x;
  game.seconds(0.5f);
  EXPECT_NEAR(pos().x - x0, 4, 0.2);
  EXPECT_EQ(game.player().localScale().x, 1);
  EXPECT_EQ(game.player().getComponent<Animator>()->currentState(), "Walk");
  game.hold(Key::A);  // both held: right wins
  game.frames(5);
  EXPECT_GT(body().velocity().x, 0);
  // A is still down from before, so letting go of D alone is enough to turn the run left.
  game.hold(Key::D, false);
  game.frames(5);
  EXPECT_LT(body().velocity().x, 0);
  EXPECT_EQ(game.player().localScale().x, -1);
}

// Physics steps 50 times a second, frames come 60 times: the running fighter
// and the camera that follows it are drawn between steps, never standing
// still for a frame.
TEST_F(PlayerInLevel, ARunIsDrawnWithoutAStallAndTheCameraKeepsUp) {
  start();
  auto* follow = game.find("Main Camera")->addComponent<MainCamera>();  // as the levels' camera
  follow->SmoothTimeX = 0.05f;
  follow->SmoothTimeY = 0.25f;
  game.find("wall")->setActive(false);  // room to run
  game.hold(Key::D);
  // A second of running lets the camera's smoothing settle to a steady distance; while it is still
  // catching up, its steps would differ from the fighter's.
  game.seconds(1);
  auto camera = [&] { return Camera::main(game.world)->drawnView().center; };
  Vec2 lastDrawn = game.player().drawnPosition(), lastLogic = pos(), lastCamera = camera();
  int stills = 0;
  // 36 frames last 0.6 s, which holds 30 physics steps, so 6 frames pass without one.
  for (int frame = 0; frame < 36; ++frame) {
    game.frames(1);
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    Vec2 drawn = game.player().drawnPosition(), cam = camera();
    // Exact comparison works because the logical position is untouched in a frame without a
    // physics step.
    if (pos() == lastLogic) ++stills;
    // An even run moves 8 / 60 = 0.133 units a frame. Drawing the bare physics position would give
    // 0 or 0.16, both outside the tolerance.
    EXPECT_NEAR(drawn.x - lastDrawn.x, 8.f / 60, 0.005f);
    EXPECT_NEAR(cam.x - lastCamera.x, 8.f / 60, 0.01f);
    EXPECT_NEAR((drawn.x - cam.x) - (lastDrawn.x - lastCamera.x), 0, 0.01f) << "steady on screen";
    lastDrawn = drawn;
    lastLogic = pos();
    lastCamera = cam;
  }
  EXPECT_EQ(stills, 6) << "the logic itself keeps the physics steps";
}

// Each shipped level's camera keeps close behind a fighter at full run, so
// that what lies ahead shows.
TEST_F(PlayerInLevel, EveryLevelsCameraKeepsCloseBehindAFullRun) {
  for (const char* name : {"level1", "level2", "level3", "level4", "level5", "level13"}) {
    SCOPED_TRACE(name);
    const Json scene = readJsonFile(Assets::path(std::string("scenes/") + name + ".json"));
    start();
    auto* follow = game.find("Main Camera")->addComponent<MainCamera>();
    // Only the two smoothing times are taken from the shipped scene; the run itself happens in the
    // test level. A MainCamera entry that lacks either key makes at() throw, which fails the test.
    for (const Json& o : scene.at("objects"))
      if (o.value("name", "") == "Main Camera")
        for (const Json& c : o.at("components"))
          if (c.value("type", "") == "MainCamera") {
            follow->SmoothTimeX = c.at("SmoothTimeX").get<float>();
            follow->SmoothTimeY = c.at("SmoothTimeY").get<float>();
          }
    game.find("wall")->setActive(false);  // room to run
    game.hold(Key::D);
    game.seconds(1);
    // Positive while the camera trails a run to the right. At 8 units a second, 0.6 units is 0.075
    // s behind.
    float lag = pos().x - follow->gameObject().position().x;
    EXPECT_GT(lag, 0);
    EXPECT_LT(lag, 0.6f);
    // Released here so that the next round settles without a key held.
    game.hold(Key::D, false);
  }
}

// A crisp arc for every fighter: about 0.8 s in the air, down no slower than
// up, and a double jump that adds nearly a second rise.
TEST_F(PlayerInLevel, EveryFighterJumpsACrispArcAndDoubleJumpsThenLands) {
  for (const Fighter& fighter : kFighters) {
    SCOPED_TRACE(fighter.name);
    // The audio log keeps growing from fighter to fighter, so the count further down begins at
    // this mark.
    const size_t heardBefore = game.audio.log().size();
    std::string scene = level(false);
    // The 6 covers the four letters of the name and its two quotes.
    scene.replace(scene.find("\"Nova\""), 6, "\"" + std::string(fighter.name) + "\"");
    game.load(scene);
    game.frames(30);
    // Rise and fall are counted in frames, the peak in units above the take-off.
    struct Arc { int rise = 0, fall = 0; float peak = 0; };
    auto jump = [&](bool twice) {
      Arc arc;
      float y0 = pos().y;
      game.tap(Key::Space);
      // 200 frames are over three seconds, time enough for the double jump to land as well.
      for (int i = 0; i < 200; ++i) {
        if (twice && i == 20) game.tap(Key::Space);
        game.frames(1);
        float up = pos().y - y0;
        // Each new peak moves the end of the rise; after it, each frame still above the ground
        // stretches the fall. A peak at i = 23 and a last airborne frame at i = 46 give rise 24
        // and fall 23, so 47 / 60 = 0.78 s in the air.
        if (up > arc.peak) arc.peak = up, arc.rise = i + 1;
        else if (up > 1e-3f) arc.fall = i + 1 - arc.rise;
      }
      EXPECT_TRUE(controller().IsGround());
      EXPECT_NEAR(pos().y, y0, 0.05);
      return arc;
    };
    // The declarators are initialised in order, so the single jump has landed before the double
    // one starts.
    Arc single = jump(false), twice = jump(true);
    float air = float(single.rise + single.fall) / 60;
    EXPECT_GT(air, 0.7f);
    EXPECT_LT(air, 0.9f);
    EXPECT_LE(single.fall, single.rise) << "the fall is no slower than the rise";
    EXPECT_GT(single.peak, 2.2f);
    EXPECT_GT(twice.peak, single.peak + 1.8f);
    // The jump sound plays on the player's second channel.
    int jumps = 0;
    const auto& heard = game.audio.log();
    for (auto s = heard.begin() + std::ptrdiff_t(heardBefore); s != heard.end(); ++s)
      if (s->clip.rfind("jump", 0) == 0) {
        ++jumps;
        EXPECT_EQ(s->channel, 1);
      }
    // One from the single jump and two from the double.
    EXPECT_EQ(jumps, 3);
  }
}

TEST_F(PlayerInLevel, WallStopsTheRun) {
  start();
  game.hold(Key::D);
  // At 8 units a second this would cover about 20 units, so ending short of 11.6 means the wall
  // held.
  game.seconds(2.5f);
  EXPECT_TRUE(controller().RightGround);
  EXPECT_EQ(controller().Speed, 0);
  EXPECT_LT(pos().x, 11.6f);
  EXPECT_FLOAT_EQ(game.player().getComponent<Animator>()->getFloat("Speed"), 0);
}

TEST_F(PlayerInLevel, DeathZoneKillsAtOnce) {
  start();
  game.hold(Key::A);
  game.seconds(4);
  EXPECT_TRUE(controller().isdead);
  EXPECT_EQ(game.player().getComponent<HealthManager>()->currentHealth, 0);
}

TEST_F(PlayerInLevel, FlyUpThenHoverExactlyThenJumpReleases) {
  start(true);
  EXPECT_TRUE(controller().IsFly);
  game.hold(Key::W);
  game.seconds(0.5f);
  EXPECT_GT(pos().y, 4);
  EXPECT_TRUE(game.player().findChild("GroundFX")->activeSelf());
  game.hold(Key::W, false);
  game.frames(2);
  float hover = pos().y;
  game.seconds(1);
  EXPECT_EQ(pos().y, hover);  // to the last bit
  // Tests only that the Y freeze is among the flags; after the jump the whole set must equal
  // FreezeRotation, which proves that the freeze was lifted.
  EXPECT_TRUE(hasAll(body().constraints(), Constraints::FreezePositionY));
  game.tap(Key::Space);
  game.frames(10);
  EXPECT_GT(pos().y, hover);
  EXPECT_EQ(body().constraints(), Constraints::FreezeRotation);
}

TEST_F(PlayerInLevel, FlyingAndHoveringShowTheirOwnPoses) {
  start(true);
  Animator& ani = *game.player().getComponent<Animator>();
  game.hold(Key::W);
  game.seconds(0.3f);
  EXPECT_EQ(ani.currentState(), "Hover") << "rising straight up";
  game.hold(Key::D);
  game.frames(3);
  EXPECT_EQ(ani.currentState(), "Fly");
  game.hold(Key::W, false);
  game.hold(Key::D, false);
  game.frames(3);
  EXPECT_EQ(ani.currentState(), "Hover");
  game.tap(Key::Space);  // the jump drops the pad
  game.frames(3);
  EXPECT_EQ(ani.currentState(), "Jump");
  game.seconds(3);
  EXPECT_EQ(ani.currentState(), "Idlea");
}

TEST_F(PlayerInLevel, AHitFlinchesUnlessItWouldCutAStrikeShort) {
  start();
  Animator& ani = *game.player().getComponent<Animator>();
  HealthManager& hm = *game.player().getComponent<HealthManager>();
  hm.MinusHealth({.damage = 1, .showEffect = false});
  game.frames(1);
  EXPECT_EQ(ani.currentState(), "Hit");
  game.seconds(0.5f);
  EXPECT_EQ(ani.currentState(), "Idlea");

  // The strike starts a frame before the damage, so the hit arrives while Attack1 is already
  // playing.
  controller().handleAttack(1);
  game.frames(1);
  hm.MinusHealth({.damage = 1, .showEffect = false});
  game.frames(1);
  EXPECT_EQ(ani.currentState(), "Attack1");
  game.seconds(0.5f);
  EXPECT_EQ(controller().UseAttack, 0) << "the strike still ends";
}

TEST_F(PlayerInLevel, AJumpWhileFlyingUpIsIgnored) {
  start(true);
  game.hold(Key::W);
  game.seconds(0.3f);
  // Read just before the tap, as a jump that was accepted would change the vertical speed.
  float vy = body().velocity().y;
  game.tap(Key::Space);
  EXPECT_FLOAT_EQ(body().velocity().y, vy);
}

TEST_F(PlayerInLevel, FlyKeyWhereFlyingIsNotAllowedWarnsOnce) {
  start();
  // This pointer serves only while the warning exists; after the wait the object is looked up by
  // path again instead.
  GameObject* warning = game.world.findByPath("Information/Warning");
  game.tap(Key::W);
  EXPECT_TRUE(warning->activeSelf());
  EXPECT_EQ(warning->getComponent<UIText>()->text, "You can't fly in this level.");
  EXPECT_TRUE(controller().IsTextWarning);
  game.seconds(3.1f);
  EXPECT_EQ(game.world.findByPath("Information/Warning"), nullptr);  // removed for the rest of the level
  game.tap(Key::W);  // nothing more
}

// The hint names the control at hand, and follows the player who switches device while it shows.
TEST_F(PlayerInLevel, TheFlyingLevelsHintNamesTheControlOfTheDeviceInUse) {
  // Set before the level loads, so that the hint first shows with touch as the device in use.
  Input::setLastDevice(InputSource::Touch);
  start(true);
  auto* warning = game.world.findByPath("Information/Warning");
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->activeSelf());
  // A reference, so each check reads the current text. It must not be used once the hint has been
  // removed.
  auto& text = warning->getComponent<UIText>()->text;
  EXPECT_EQ(text, "You can fly here: hold \u25B2 to rise!");  // the pad's up arrow
  // D has no part in flying up; pressing it only makes the keyboard the latest device.
  Input::setDown(InputSource::Keyboard, Key::D, true);
  game.frames(1);
  EXPECT_EQ(text, "You can fly here: hold W to rise!");
  // A key the settings gave the flight up is the one named.
  InputBindings::rebind(InputBindings::actionNamed("Fly up"), InputSource::Keyboard, SDLK_q);
  game.frames(1);
  EXPECT_EQ(text, "You can fly here: hold Q to rise!");
  // The bindings are static and outlive this test's GameWorld, so the rebound key would carry over
  // into later tests.
  InputBindings::reset();
  Input::setDown(InputSource::Gamepad, Key::Button8, true);
  game.frames(1);
  EXPECT_EQ(text, "You can fly here: push the stick up!");
  game.seconds(3);
  EXPECT_EQ(game.world.findByPath("Information/Warning"), nullptr);
}

TEST_F(PlayerInLevel, LockXTurnsButDoesNotMove) {
  start();
  controller().LockX = true;
  float x0 = pos().x;
  game.hold(Key::A);
  game.seconds(0.5f);
  EXPECT_EQ(game.player().localScale().x, -1);
  EXPECT_NEAR(pos().x, x0, 1e-3);
  // The animator gets the speed asked for, as a positive number even to the left, so the legs run
  // while the body stays put.
  EXPECT_FLOAT_EQ(game.player().getComponent<Animator>()->getFloat("Speed"), 8);
}

}  // namespace
}  // namespace wf::test
