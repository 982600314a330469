// The crawling and swooping creatures from their templates: the beetle's
// touch and charge, the spider's climb, drop and bite, and the wasp's zigzag
// and burst, each also switched off and on again as a region does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "src/bosses/Beetle.h"
#include "src/bosses/Spider.h"
#include "src/bosses/bosswasp.h"
#include "src/enemies/EnemyKit.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

class Creatures : public ::testing::Test {
 protected:
  // The player's x is the choice that matters: a start at -20 or -30 keeps her out of the
  // creature's reach until a test moves her in.
  void start(float playerX) { game.load(ArenaScene{.player = Vec2{playerX, 0.05f}}); }
  // Counts how often a clip was started since the log began, for tests where a second start would
  // be wrong; game.played() just tells whether it was heard.
  int sounds(const std::string& clip) {
    const auto& log = game.audio.log();
    return int(std::count_if(log.begin(), log.end(), [&](const SoundStarted& s) { return s.clip == clip; }));
  }
  Arena game;
};

TEST_F(Creatures, ATurningMarkerInTheAirIsNoGroundToJumpFrom) {
  // The markers share the walls' layer; inside one in the air she is falling, not standing.
  start(-20);
  game.marker("post", "Ground-FX", {-20, 4}, {2, 2.6f});
  // She is put inside the marker and looked at after a single frame, before the fall could have
  // carried her out of it.
  game.putPlayer({-20, 4.5f});
  game.frames(1);
  EXPECT_FALSE(game.player().getComponent<Controller>()->IsGround());
  game.seconds(1);
  // Half a unit is well below the marker, so she has fallen through it and not come to rest
  // inside.
  EXPECT_LT(game.player().position().y, 0.5f) << "and falls through it";
}

// ------------------------------------------------------------------ beetle

class BeetleTest : public Creatures {
 protected:
  // Both ends of the waiting range get the same value, which takes chance out of the timing. The
  // default of 100 seconds puts the charge beyond the end of the tests that are about something
  // else.
  void spawn(float x, float charges = 100) {
    beetle = &game.spawn("Beetle", {x, 0.02f});
    b = beetle->getComponent<Beetle>();
    b->Time = {charges, charges};
    body = beetle->getComponent<Body>();
    ani = beetle->getComponent<Animator>();
  }
  // The Ref turns false when the beetle is destroyed, which the death test relies on. The plain
  // pointers below do not, so they must not be used once it is gone.
  Ref<GameObject> beetle;
  Beetle* b = nullptr;
  Body* body = nullptr;
  Animator* ani = nullptr;
};

TEST_F(BeetleTest, ATouchHurtsOnceUntilThePlayerHasLeftItsBox) {
  start(-20);
  spawn(0);
  game.frames(2);
  // Standing still, the beetle stays at about x 0, so that the player put at 0.3 is in its box in
  // each of the thirty frames.
  b->Speed = 0;
  auto inside = [&] { game.putPlayer({0.3f, 0.05f}); };
  for (int i = 0; i < 30; ++i) {  // held in its box, she is hurt by the first frame only
    inside();
    game.frames(1);
  }
  EXPECT_EQ(game.playerHealth(), 960) << "a touch costs 40";
  EXPECT_TRUE(b->isDamge);
  EXPECT_TRUE(game.played("beetle_bite"));

  // Ten units away ends the contact, and the two frames let the beetle notice it and clear
  // isDamge.
  game.putPlayer({-10, 0.05f});
  game.frames(2);
  EXPECT_FALSE(b->isDamge) << "re-armed once she is out";
  inside();
  game.frames(2);
  EXPECT_EQ(game.playerHealth(), 920) << "a new touch hurts again";
}

TEST_F(BeetleTest, ItStopsFlashingAFifthOfASecondThenChargesAtDoubleSpeedForASecond) {
  start(-30);
  spawn(0, 0.5f);
  game.frames(2);
  EXPECT_NEAR(body->velocity().x, 3, 1e-3) << "crawls the way it faces";
  // The wait is half a second, but two frames of it have already gone by, hence the lower limit of
  // 0.4.
  ASSERT_GT(game.until([&] { return ani->getBool("Flash"); }, 1), 0.4f);
  game.frames(2);
  EXPECT_EQ(body->velocity().x, 0) << "stands to flash";
  EXPECT_EQ(ani->currentState(), "Flash");
  EXPECT_TRUE(game.played("beetle_charge"));
  // 0.3 s is past the 0.2 s of flashing and inside the second of charging. The sign of the speed
  // is ignored, as the beetle may have turned at a marker.
  game.seconds(0.3f);
  EXPECT_NEAR(std::fabs(body->velocity().x), 6, 1e-3) << "charges at double speed";
  EXPECT_EQ(ani->currentState(), "Charge");
  // Now 1.3 s after the flash began, beyond its 0.2 s plus the charge's 1 s, and before another
  // wait of 0.5 s could start the next flash.
  game.seconds(1);
  EXPECT_NEAR(std::fabs(body->velocity().x), 3, 1e-3);
  EXPECT_FALSE(ani->getBool("Flash"));
}

TEST_F(BeetleTest, ItTurnsAtItsMarkers) {
  start(-30);
  spawn(0);
  // The sign of the scale is the way it faces. At speed 3 the 2.7 units to the turn take about 0.9
  // s and the 5.4 back about 1.8 s, within the 3 and 4 seconds allowed.
  ASSERT_GT(game.until([&] { return beetle->localScale().x < 0; }, 3), 0) << "the right marker turns it";
  EXPECT_NEAR(beetle->position().x, 3.5f - 0.8f, 0.3f) << "where its probe meets the marker";
  ASSERT_GT(game.until([&] { return beetle->localScale().x > 0; }, 4), 0);
  EXPECT_NEAR(beetle->position().x, -3.5f + 0.8f, 0.3f);
}

TEST_F(BeetleTest, SwitchedOffInAChargeItWakesAtItsOwnPaceAndChargesAgainFromTheStart) {
  start(-30);
  spawn(0, 0.5f);
  // 0.6 s falls in the flash, which runs from 0.5 to 0.7 s, so the beetle is switched off while
  // its speed is 0.
  game.seconds(0.6f);
  ASSERT_EQ(b->Speed, 0) << "flashing";
  beetle->setActive(false);
  // Checked without a frame in between: switching off itself must give the speed back, or the
  // beetle would wake standing still.
  EXPECT_EQ(b->Speed, 3);
  beetle->setActive(true);
  EXPECT_FALSE(ani->getBool("Flash"));
  // 0.4 s is short of the new wait of 0.5 s and the 0.2 s after it go past, so the wait was
  // started afresh and not resumed.
  game.seconds(0.4f);
  EXPECT_EQ(b->Speed, 3) << "a new wait before the next charge";
  game.seconds(0.2f);
  EXPECT_EQ(b->Speed, 0) << "and then it charges again";
}

TEST_F(BeetleTest, ADeadBeetleLiesStillAndHurtsNoOne) {
  start(-20);
  spawn(0);
  game.frames(2);
  auto* health = beetle->getComponent<EnmitysHealth>();
  // Damage equal to its whole health kills it in one blow. The player is then put where a live
  // beetle would have cost her 40.
  health->MinusHealth({.damage = health->TotalHealth});
  game.putPlayer({0.3f, 0.05f});
  game.frames(3);
  EXPECT_EQ(game.playerHealth(), 1000);
  EXPECT_EQ(body->velocity().x, 0);
  game.seconds(1);
  EXPECT_FALSE(beetle) << "removed at the end of its death";
}

// ------------------------------------------------------------------ spider

class SpiderTest : public Creatures {
 protected:
  // A ceiling spider under a ceiling whose underside is at y 4.5.
  void spawn(const std::string& name, Vec2 at) {
    // The root holds the place while the child "spider" does the moving and carries the script,
    // and "Ray" is the thread, whose y scale is its length in steps.
    root = &game.spawn(name, at);
    spider = root->findChild("spider");
    s = spider->getComponent<Spider>();
    ray = root->findChild("Ray");
  }
  Ref<GameObject> root, spider, ray;
  Spider* s = nullptr;
};

TEST_F(SpiderTest, ACeilingSpiderWalksDropsOnItsThreadHangsAndClimbsBack) {
  start(-20);
  spawn("Spider", {0, 4});
  s->ThoiGianXuong = {0.5f, 0.5f};
  // With both ends of each range equal, the wait is half a second and the thread is thirty steps,
  // 30 * 0.1 = 3 units.
  s->DoDaiCuaToNhen = {30, 30};
  game.frames(2);
  EXPECT_NEAR(spider->getComponent<Body>()->velocity().x, 3, 1e-3) << "walks right, upside down";
  EXPECT_NEAR(spider->rotation(), 180, 1e-3);
  ASSERT_GT(game.until([&] { return s->IsDropDown; }, 1), 0.5f);
  // Copied at the moment it lets go, so the depth of the drop and the return can both be measured
  // from it.
  const Vec2 from = s->DefPosition;
  EXPECT_NEAR(std::fmod(spider->rotation() + 360, 360), 0, 1e-3) << "upright on its thread";
  game.seconds(0.6f);
  EXPECT_NEAR(ray->localScale().y, 30, 1e-3);
  // Its thread leaves it at its middle, so it hangs that much below the thread's end.
  EXPECT_NEAR(spider->position().y, from.y - 3 - 0.217f, 0.01f) << "thirty steps of 0.1, from where it let go";
  EXPECT_EQ(spider->position().x, from.x);
  EXPECT_EQ(spider->getComponent<Animator>()->currentState(), "Drop");
  EXPECT_TRUE(game.played("spider_silk"));
  ASSERT_GT(game.until([&] { return !s->IsDropDown; }, 2), 0.5f) << "hangs a second and climbs back";
  // An exact comparison: it must be put back on the spot it left, as a small error would add up
  // with each drop.
  EXPECT_EQ(spider->position().y, from.y);
  EXPECT_NEAR(ray->localScale().y, 0, 1e-6);
  EXPECT_NEAR(spider->rotation(), 180, 1e-3);
  game.frames(2);
  EXPECT_NEAR(spider->getComponent<Body>()->velocity().x, 3, 1e-3) << "and walks on";
}

TEST_F(SpiderTest, AThreadThatTruncatesToNothingHangsASecondWhereItStarted) {
  start(-20);
  spawn("Spider", {0, 4});
  s->ThoiGianXuong = {0.3f, 0.3f};
  // Whatever is drawn between 0.2 and 0.9 becomes 0 as a whole number of steps, so the thread has
  // no length and the drop consists of the hang alone.
  s->DoDaiCuaToNhen = {0.2f, 0.9f};
  ASSERT_GT(game.until([&] { return s->IsDropDown; }, 1), 0);
  // 0.9 s is just inside the second of hanging, and the 0.2 s further down lead to 1.1 s, just
  // outside it.
  game.seconds(0.9f);
  EXPECT_TRUE(s->IsDropDown);
  EXPECT_NEAR(spider->position().x, s->DefPosition.x, 0.1f) << "still where it let go";
  EXPECT_EQ(spider->position().y, s->DefPosition.y);
  EXPECT_NEAR(ray->localScale().y, 0, 1e-6);
  game.seconds(0.2f);
  EXPECT_FALSE(s->IsDropDown);
  game.frames(2);
  EXPECT_NEAR(std::fabs(spider->getComponent<Body>()->velocity().x), 3, 1e-3);
}

TEST_F(SpiderTest, OnATurningMarkerItWaitsForTheMarkerToGoBeforeItDrops) {
  start(-20);
  spawn("Spider", {0, 4});
  s->ThoiGianXuong = {0.3f, 0.3f};
  game.frames(1);
  // It stands with its probe on a marker, turning: nothing else moves it.
  GameObject& marker = game.marker("post", "Ground-FX", s->Right->position(), {0.4f, 0.4f});
  // Flag and speed are set by hand to hold the spider in the middle of a turn. The second that
  // follows is more than three times its wait of 0.3 s, so it is the marker that keeps it from
  // dropping.
  s->IsTurn = true;
  s->TocDo = 0;
  game.seconds(1);
  EXPECT_FALSE(s->IsDropDown);
  marker.setPosition({20, 20});
  ASSERT_GT(game.until([&] { return s->IsDropDown; }, 0.2f), 0) << "within a tenth of a second of leaving it";
}

TEST_F(SpiderTest, EveryNewTouchBitesAndAClimberTurnsAtTheEndsOfItsStrand) {
  start(-20);
  spawn("SpiderClimber", {0, 2.5f});
  Body* body = spider->getComponent<Body>();
  game.frames(2);
  EXPECT_NEAR(body->velocity().y, 3, 1e-3) << "climbs";
  EXPECT_EQ(body->velocity().x, 0);
  ASSERT_GT(game.until([&] { return s->IsTurn; }, 2), 0) << "the top marker";
  // The marker is 2 above the start and the probe reaches 0.75 ahead, so the turn comes at 2.5 + 2
  // - 0.75 = 3.75.
  EXPECT_NEAR(spider->position().y, 2.5f + 2 - 0.75f, 0.25f) << "its probe at the marker";
  game.seconds(0.35f);
  EXPECT_NEAR(body->velocity().y, -3, 1e-3) << "and back down";
  EXPECT_NEAR(ray->position().x, spider->position().x, 1e-4) << "on its strand";

  for (int bite = 1; bite <= 2; ++bite) {
    // The spider keeps climbing, so the player's height is taken from where it is now. Moving her
    // away afterwards ends the touch, and the next one counts as new: 970 after the first bite,
    // 940 after the second.
    game.putPlayer({0, spider->position().y - 1});
    game.frames(2);
    EXPECT_EQ(game.playerHealth(), 1000 - 30 * bite);
    EXPECT_EQ(spider->getComponent<Animator>()->currentState(), "Flicker");
    game.putPlayer({-10, 0.05f});
    game.frames(2);
  }
  EXPECT_TRUE(game.played("spider_bite"));
}

TEST_F(SpiderTest, SwitchedOffOnItsThreadItIsBackOnTheCeilingAndDropsAgainLater) {
  start(-20);
  spawn("Spider", {0, 4});
  s->ThoiGianXuong = {0.4f, 0.4f};
  s->DoDaiCuaToNhen = {30, 30};
  ASSERT_GT(game.until([&] { return s->IsDropDown; }, 1), 0);
  const Vec2 from = s->DefPosition;
  game.seconds(0.3f);
  ASSERT_LT(spider->position().y, from.y - 1);
  // The place, thread and rotation below are checked with no frame in between, so the switching
  // off has to restore them itself.
  root->setActive(false);
  EXPECT_EQ(spider->position(), from);
  EXPECT_NEAR(ray->localScale().y, 0, 1e-6);
  EXPECT_NEAR(spider->rotation(), 180, 1e-3);
  root->setActive(true);
  game.frames(2);
  EXPECT_NEAR(std::fabs(spider->getComponent<Body>()->velocity().x), 3, 1e-3) << "walking again";
  // The lower limit of 0.3 s allows for the two frames already spent out of the new wait of 0.4 s.
  ASSERT_GT(game.until([&] { return s->IsDropDown; }, 1), 0.3f) << "after a new wait";
}

// ------------------------------------------------------------------ wasp

class WaspTest : public Creatures {
 protected:
  // The root flies and has the body, while its child "wasp" carries the script, health and
  // animator and is the part that flips to face its way.
  void spawn(Vec2 at) {
    root = &game.spawn("Wasp", at);
    wasp = root->findChild("wasp");
    w = wasp->getComponent<bosswasp>();
  }
  Ref<GameObject> root, wasp;
  bosswasp* w = nullptr;
};

TEST_F(WaspTest, ItZigzagsUpHalfASecondAndBackDownToWhereItBegan) {
  start(-30);
  spawn({0, 2});
  game.frames(2);
  const float speed = w->Speed.x;
  // The speed is one of two values, so the checks below are worked out from the one this wasp got.
  EXPECT_TRUE(speed == 6 || speed == 7);
  EXPECT_NEAR(w->Speed.y, speed * 0.5f, 1e-4);
  // At speed 6 it climbs 3 a second and should be near 2 + 3 * 0.45 = 3.35; at 7 near 3.58.
  game.seconds(0.45f);
  EXPECT_NEAR(root->position().y, 2 + speed * 0.5f * 0.45f, 0.15f);
  game.seconds(0.15f);
  EXPECT_LT(w->Speed.y, 0) << "on its way down";
  float lowest = 10;
  for (int i = 0; i < 50; ++i) {
    game.frames(1);
    lowest = std::min(lowest, root->position().y);
  }
  // The faster wasp falls at 7 * 0.5 = 3.5 a second, which makes 0.35 in a tenth of a second.
  EXPECT_NEAR(lowest, 2, 0.36f) << "below where the zigzag began by a tenth of a second's fall at most";
  EXPECT_NEAR(w->DefPositionY, 2, 0.12f);
}

TEST_F(WaspTest, ItTurnsAtItsMarkers) {
  start(-30);
  spawn({0, 2});
  ASSERT_GT(game.until([&] { return wasp->localScale().x < 0; }, 2), 0);
  // The root's place is compared, although the child is what flips: the marker at 4 less the
  // probe's 0.9.
  EXPECT_NEAR(root->position().x, 4 - 0.9f, 0.3f);
  game.frames(3);
  EXPECT_LT(root->getComponent<Body>()->velocity().x, 0);
}

TEST_F(WaspTest, ATouchBurstsItHurtsOnceAndTheBurstRemovesIt) {
  start(-30);
  spawn({0, 1});
  // Declared before the subscription whose callback refers to it, so the counter outlives the
  // callback.
  int deaths = 0;
  Subscription heard = onDeath(*root, [&](const Death&) { ++deaths; });
  game.frames(2);
  game.putPlayer({0.2f, 0.05f});
  game.frames(2);
  EXPECT_EQ(game.playerHealth(), 970);
  EXPECT_TRUE(w->IsExplosion && w->IsDamage);
  EXPECT_TRUE(wasp->getComponent<EnemysHealth>()->IsDead);
  EXPECT_EQ(wasp->getComponent<EnemysHealth>()->CurrentHealth, 0) << "spent, so an orb it carries drops";
  EXPECT_EQ(wasp->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_EQ(root->getComponent<Body>()->velocity(), Vec2(0, 0));
  // The player still stands in the burst during this time, so a second hurt, death or sound would
  // show in the checks below.
  game.seconds(0.2f);
  EXPECT_EQ(game.playerHealth(), 970) << "once";
  EXPECT_EQ(deaths, 1) << "its burst is told as its death, once, so a door counting it opens";
  EXPECT_EQ(sounds("hit"), 1);
  EXPECT_EQ(sounds("wasp_burst"), 1);
  game.seconds(0.5f);
  EXPECT_FALSE(root) << "the burst's end removes the flying object";
  EXPECT_FALSE(wasp);
}

TEST_F(WaspTest, OneStruckDownBurstsWithoutHurtingHerAndSoundsOnce) {
  start(-30);
  spawn({0, 1});
  game.frames(2);
  auto* health = wasp->getComponent<EnemysHealth>();
  // Killed by a blow before the player comes near, so the burst begins without a touch and must
  // cost her nothing when she is put into it.
  health->ChangedHealth(Hit{.damage = health->TotalHealth});
  game.frames(1);
  EXPECT_TRUE(w->IsExplosion);
  game.putPlayer({0.2f, 0.05f});
  game.seconds(0.3f);
  EXPECT_EQ(game.playerHealth(), 1000);
  EXPECT_EQ(sounds("hit"), 1);
  EXPECT_EQ(root->getComponent<Body>()->velocity(), Vec2(0, 0));
  game.seconds(0.4f);
  EXPECT_FALSE(root);
}

TEST_F(WaspTest, SwitchedOffItIsBackAtItsHeightAndStartsANewZigzag) {
  start(-30);
  spawn({0, 2});
  // Even the slower wasp has risen about 0.9 by now, so the 2.5 asked for shows it is truly off
  // its starting height.
  game.seconds(0.3f);
  ASSERT_GT(root->position().y, 2.5f);
  root->setActive(false);
  EXPECT_NEAR(root->position().y, 2, 1e-4);
  root->setActive(true);
  game.frames(1);
  EXPECT_GT(w->Speed.y, 0) << "rising again";
  EXPECT_NEAR(w->DefPositionY, 2, 1e-4);
}

TEST_F(WaspTest, SwitchedOffBeforeItFliesItKeepsItsPlace) {
  start(-30);
  // Switched off before a frame has run. The return to the starting height, seen in the test
  // above, must not move a wasp whose flight has not begun.
  Ref<GameObject> copy = game.world.spawn(Templates::get("Wasp"), {0, 3});
  copy->setActive(false);
  EXPECT_NEAR(copy->position().y, 3, 1e-4);
}

}  // namespace
}  // namespace wf::test
