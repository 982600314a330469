// The exploding kinds from their templates: the bomb and its 5 s life, the
// sapper's throw, the bomb rain's rhythm, the mine that a quick player
// escapes, and the kamikaze bird with its knock-back and its two ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "src/core/Library.h"
#include "src/enemies/Enmity11.h"
#include "src/enemies/Enmity16.h"
#include "src/enemies/Enmity2.h"
#include "src/enemies/Enmity5.h"
#include "src/enemies/Enmity6.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Shared base of the bomb, sapper, rain, mine and bird tests. start() loads an arena and then
// looks up hm, so hm is null before it and belongs to the scene loaded last; a test that loads a
// scene of its own has to look it up again, as BirdKnock does.
class Bombs : public ::testing::Test {
 protected:
  // Nova at `playerX`, held where she stands (knock-backs move her not) when `held`.
  void start(float playerX = 0, bool held = false) {
    game.load(ArenaScene{.player = Vec2{playerX, 0.05f}});
    // Let the scene run for about half a second first, because hold() freezes her at whatever
    // place she has reached by then.
    game.frames(28);
    hm = game.player().getComponent<HealthManager>();
    if (held) hold();
  }
  // Freezing replaces the body's constraints as a whole. Tests that set her loose again pass None,
  // move her, and call hold() once she is in her new place.
  void hold() { game.player().getComponent<Body>()->setConstraints(Constraints::FreezeAll); }
  // Counts the sounds started under this clip name. The object and the channel narrow the count
  // only when the caller gives them. The log is never cleared here, so within one scene the result
  // is a running total.
  int sounds(const std::string& clip, const std::string& object = "", int channel = -1) {
    const auto& log = game.audio.log();
    return int(std::count_if(log.begin(), log.end(), [&](const SoundStarted& s) {
      return s.clip == clip && (object.empty() || s.object == object) && (channel < 0 || s.channel == channel);
    }));
  }

  Arena game;
  HealthManager* hm = nullptr;
};

TEST_F(Bombs, ABombHurtsOnceFor50BurstsWhereItIsAndIsGoneWhenItsBlastHasPlayed) {
  start(0, true);
  // Held in a Ref because the bomb destroys itself during the test: the check at the end asks the
  // Ref whether its object still exists, which a plain pointer could not tell.
  Ref<GameObject> bomb = &game.spawn("Bomb", {0.6f, 0.3f});
  ASSERT_GT(game.until([&] { return hm->currentHealth < 1000; }, 1), 0) << "it bursts on her";
  game.frames(1);
  EXPECT_EQ(hm->currentHealth, 950);
  EXPECT_TRUE(bomb->getComponent<Enmity5>()->Minus);
  EXPECT_EQ(bomb->getComponent<Animator>()->currentState(), "Boom Explode");
  EXPECT_EQ(sounds("bomb_blast", "Sound Effects", 2), 1) << "on the third channel of the shared sounds";
  // Out of it and back in, while it still bursts: no second blow.
  const Vec2 at = bomb->position();
  game.player().getComponent<Body>()->setConstraints(Constraints::None);
  game.putPlayer({4, 0.05f});
  // Three frames at x 4 end the contact, so that coming back is a new one. Had she stayed on the
  // bomb, a second blow on entering would not have been tested.
  game.frames(3);
  game.putPlayer({at.x, 0.05f});
  hold();
  game.frames(3);
  EXPECT_EQ(hm->currentHealth, 950);
  EXPECT_NEAR(bomb->position().x, at.x, 1e-4) << "it bursts where it was";
  game.seconds(0.6f);
  EXPECT_FALSE(bomb);
  EXPECT_EQ(sounds("bomb_blast"), 1);
}

struct LifeCase {
  const char* name;
  bool autoDead;  // thrown or dropped
  float x;        // where it lies, Nova at 0
  bool at5s;      // still there 5.1 s after it appeared
};

class BombLife : public Bombs, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(BombLife, AThrownBombThatMeetsNoOneGoesAfter5sAndAPlacedOneWaits) {
  const LifeCase& c = GetParam();
  start(0, true);
  // Spawned straight into the world, with no frame run before AutoDead is set on the next line.
  // The bomb therefore starts its life already knowing whether it has a fuse.
  GameObject* copy = game.world.spawn(Templates::get("Bomb"), {c.x, 0.3f});
  copy->getComponent<Enmity5>()->AutoDead = c.autoDead;  // as a thrower sets it, before its first frame
  Ref<GameObject> bomb = copy;
  // The two waits bracket the 5 s fuse: the bomb must be there at 4.9 s, and at 5.1 s the thrown
  // one must be gone.
  game.seconds(4.9f);
  EXPECT_TRUE(bomb) << "not before its time";
  game.seconds(0.2f);
  EXPECT_EQ(bool(bomb), c.at5s);
  EXPECT_EQ(game.count("BombFizzle(Clone)"), c.at5s ? 0 : 1) << "a spent fuse leaves a puff";
  // At 8.1 s the placed bomb must still lie there, which tells a bomb without a fuse from one
  // whose fuse is merely a little longer.
  game.seconds(3);
  EXPECT_EQ(bool(bomb), c.at5s);
  EXPECT_EQ(hm->currentHealth, 1000);
}

// The lambda turns the case's name into the end of the test's name, so the names must be unique
// and made of characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Bomb, BombLife,
                         ::testing::Values(LifeCase{"Thrown", true, 8, false}, LifeCase{"Placed", false, 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bombs, ABombThatBurstJustBeforeItsTimeEndsWithItsBlastNotItsFuse) {
  start(0, true);
  GameObject* copy = game.world.spawn(Templates::get("Bomb"), {6, 0.3f});
  copy->getComponent<Enmity5>()->AutoDead = true;
  Ref<GameObject> bomb = copy;
  // Leaves 0.05 s of the fuse, so the contact made next and the fuse's end both fall within the
  // 0.2 s that follow.
  game.seconds(4.95f);
  game.putPlayer({6, 0.05f});  // she walks into it as its fuse runs out
  game.seconds(0.2f);
  EXPECT_EQ(hm->currentHealth, 950);
  // About 5.15 s have passed, beyond the 5 s fuse, so a bomb that still exists here was not
  // removed by it. No puff may appear either, since that belongs to a fuse that ran out.
  EXPECT_TRUE(bomb) << "its blast plays out";
  EXPECT_EQ(game.count("BombFizzle(Clone)"), 0);
  game.seconds(0.5f);
  EXPECT_FALSE(bomb);
}

TEST_F(Bombs, TheSapperThrowsForwardAndUpAtARandomPaceIntoTemp) {
  start(-20);
  // The side is passed on as the facing given to spawn, so the same checks run mirrored: the
  // expected throw and hand position change sign with it.
  for (float side : {1.f, -1.f}) {
    GameObject& sapper = game.spawn("BombThrower", {0, 0.02f}, side);
    game.frames(2);
    auto* thrower = sapper.getComponent<Enmity6>();
    std::vector<float> paces;
    for (int i = 0; i < 6; ++i) {
      // Called directly instead of waiting for the animation, so the bomb can be examined before a
      // single frame has moved it.
      thrower->Attack();
      std::vector<GameObject*> bombs = game.named("Bomb(Clone)");
      ASSERT_FALSE(bombs.empty());
      GameObject* bomb = bombs.back();
      EXPECT_EQ(bomb->parent(), game.find("Temp"));
      EXPECT_TRUE(bomb->getComponent<Enmity5>()->AutoDead);
      const Vec2 v = bomb->getComponent<Body>()->velocity();
      // Exact because no frame has run since the throw: gravity would already have lowered the
      // upward 5 after one step.
      EXPECT_NEAR(v.y, 5, 1e-4);
      EXPECT_EQ(v.x < 0, side > 0) << "a positive scale throws to the left";
      EXPECT_GE(std::fabs(v.x), 5 - 1e-4);
      EXPECT_LE(std::fabs(v.x), 7 + 1e-4);
      EXPECT_NEAR(bomb->position().x, -0.6f * side, 1e-4) << "from its hand, ahead of it";
      paces.push_back(v.x);
      // Removed before the next throw, so that the list of bombs read in the next round does not
      // still hold this one.
      game.world.destroy(bomb);
      game.frames(1);
    }
    // The six paces of one side share a sign, so the spread compares speeds and not directions.
    // With a range from 5 to 7, a gap above 0.1 rules out a constant throw.
    EXPECT_GT(*std::max_element(paces.begin(), paces.end()) - *std::min_element(paces.begin(), paces.end()), 0.1f);
    // The log carries over from the first side to the second, hence 6 and then 12. The exact
    // totals also rely on the sapper's own animation not throwing within the few frames that each
    // side runs.
    EXPECT_EQ(sounds("bomb_throw"), side > 0 ? 6 : 12);
    game.world.destroy(&sapper);
    game.frames(1);
  }
}

TEST_F(Bombs, TheSapperThrowsOnItsAnimationsCueAndItsBombsLandOnTheFloor) {
  start(-20);
  game.spawn("BombThrower", {0, 0.02f});
  ASSERT_GT(game.until([&] { return game.count("Bomb(Clone)") > 0; }, 3), 0) << "its throw loop throws";
  // Time for the first bomb to come down. At the slowest pace of 5 a second it covers the 2.4 from
  // its start at -0.6 to the -3 checked below in about half a second.
  game.seconds(1.2f);
  std::vector<GameObject*> bombs = game.named("Bomb(Clone)");
  ASSERT_FALSE(bombs.empty());
  EXPECT_LT(bombs.front()->position().x, -3) << "thrown well ahead of it";
  EXPECT_NEAR(bombs.front()->position().y, 0, 0.05f) << "lying on the floor";
}

// The rain: Nova over its ground (from x 0, 10 wide), held there.
class Rain : public Bombs {
 protected:
  // She is put at her height before being frozen, so a case with playerY 3 leaves her hanging in
  // the air for the whole test.
  void startRain(float playerX, float playerY = 0.05f) {
    start(playerX);
    game.putPlayer({playerX, playerY});
    hold();
    GameObject& zone = game.spawn("BombRain", {0, 0});
    rain = zone.getComponent<Enmity16>();
    // fresh() depends on this height: its limit of 8.5 lies just under the 9 from which the bombs
    // drop.
    rain->PosY = 9;
    // Scaling the 12 wide box by 10/12 makes the ground 10 wide, which is the range the bombs'
    // places are checked against.
    zone.findChild("Zone")->setLocalScale({10.f / 12.f, 1});  // its box is 12 wide
  }
  // Bombs that have just appeared high up.
  std::vector<GameObject*> fresh() {
    // A bomb counts only during the first half unit of its fall, so those of an earlier drop, 0.7
    // s older, are left out.
    std::vector<GameObject*> out;
    for (GameObject* b : game.named("Bomb(Clone)"))
      if (b->position().y > 8.5f) out.push_back(b);
    return out;
  }
  Enmity16* rain = nullptr;
};

struct RainCase {
  const char* name;
  float x, y;  // Nova's place
  // With a drop at about 0, 0.7, 1.4 and 2.1 s, four fit into the 2.2 s.
  int drops;   // in 2.2 s
};

class RainRhythm : public Rain, public ::testing::WithParamInterface<RainCase> {};

TEST_P(RainRhythm, ThreeBombsEvery07sOneOverHerWhileSheIsOverTheGroundInTheAirToo) {
  const RainCase& c = GetParam();
  startRain(c.x, c.y);
  std::vector<int> dropFrames;
  bool was = false;
  // 132 frames at 60 a second are the 2.2 s that the expected number of drops is based on.
  for (int f = 0; f < 132; ++f) {
    game.frames(1);
    // IsCreate stays up for a while after a drop, so only its change from false to true counts as
    // one. Without the comparison with the previous frame, the same drop would be counted again
    // and again.
    if (rain->IsCreate && !was) {
      dropFrames.push_back(f);
      std::vector<GameObject*> bombs = fresh();
      ASSERT_EQ(bombs.size(), 3u) << "drop " << dropFrames.size();
      int over = 0;
      for (GameObject* b : bombs) {
        EXPECT_GE(b->position().x, 0);
        EXPECT_LT(b->position().x, 10);
        EXPECT_TRUE(b->getComponent<Enmity5>()->AutoDead);
        EXPECT_NEAR(b->getComponent<Body>()->gravityScale(), 10, 1e-5);
        // Adds 1 for a bomb within a thousandth of her x. The check below asks for at least one,
        // not exactly one, because a bomb placed elsewhere at random may happen to land there too.
        over += std::fabs(b->position().x - game.player().position().x) < 1e-3f;
      }
      EXPECT_GE(over, 1) << "one falls straight at her";
    }
    was = rain->IsCreate;
  }
  ASSERT_EQ(int(dropFrames.size()), c.drops);
  // 0.7 s are 42 frames, give or take one for rounding to whole frames. Where no drop is expected,
  // the loop has nothing to compare.
  for (size_t i = 1; i < dropFrames.size(); ++i) EXPECT_NEAR(dropFrames[i] - dropFrames[i - 1], 42, 1) << "every 0.7 s";
}

// The places test both ends of the ground from 0 to 10: 0.01 is just inside and rains in full,
// while -0.5 and 10.2 are just outside and must not bring a single drop.
INSTANTIATE_TEST_SUITE_P(Rain, RainRhythm,
                         ::testing::Values(RainCase{"OnTheGround", 4, 0.05f, 4}, RainCase{"InTheAir", 4, 3, 4},
                                           RainCase{"AtItsLeftEdge", 0.01f, 0.05f, 4}, RainCase{"PastItsEnd", 10.2f, 0.05f, 0},
                                           RainCase{"BeforeIt", -0.5f, 0.05f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rain, ABombFallingOnHerHurtsAndTheRainStopsWhenSheLeaves) {
  startRain(5);
  ASSERT_GT(game.until([&] { return hm->currentHealth < 1000; }, 1.5f), 0) << "the bomb over her head comes down";
  // More than one bomb may strike in the same frame, so the loss is only required to be a multiple
  // of 50.
  EXPECT_EQ(hm->currentHealth % 50, 0);
  game.player().getComponent<Body>()->setConstraints(Constraints::None);
  game.putPlayer({-5, 0.05f});
  hold();
  // Longer than the 0.7 s between drops, so a drop under way when she left has finished and its
  // bombs are below the limit of fresh().
  game.seconds(0.8f);
  EXPECT_FALSE(rain->IsCreate);
  // Looks at every frame of a full second, longer than one interval, because a bomb is seen as
  // fresh for a few frames only and a single look could miss it.
  for (int f = 0; f < 60; ++f) {
    game.frames(1);
    EXPECT_TRUE(fresh().empty()) << "no more fall";
  }
}

TEST_F(Rain, SwitchedOffMidDropItRainsAgainWhenSwitchedBackOn) {
  startRain(4);
  game.frames(5);
  ASSERT_TRUE(rain->IsCreate);
  // Switched off while IsCreate is up, which is the delicate moment: the wait that would have
  // lowered the flag is cut short.
  rain->gameObject().setActive(false);
  game.seconds(1);
  rain->gameObject().setActive(true);
  game.frames(2);
  EXPECT_TRUE(rain->IsCreate);
  // The flag alone proves little, since it would also be up if it had merely stayed so from
  // before. Three new bombs high up show that a drop really took place.
  EXPECT_EQ(fresh().size(), 3u);
}

struct MineCase {
  const char* name;
  float leaveAfter;  // seconds after stepping on it; < 0: she stays
  int health;
};

class MineEscape : public Bombs, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineEscape, TheBlastHurtsFor200OnlyIfSheIsStillOnItAndThrowsTheMineUp) {
  const MineCase& c = GetParam();
  start(-3);
  Ref<GameObject> mine = &game.spawn("Mine", {0, 0});
  game.frames(2);
  auto* m = mine->getComponent<Enmity11>();
  game.putPlayer({0, 0.05f});
  hold();
  // Comparing with -1 also accepts 0, the case where the fuse has started by the time of the first
  // look.
  ASSERT_GT(game.until([&] { return m->IsExplosion; }, 0.5f), -1);
  EXPECT_TRUE(m->IsPlayer);
  EXPECT_EQ(sounds("mine_arm"), 1) << "it clicks and beeps";
  game.frames(2);
  EXPECT_EQ(mine->getComponent<Animator>()->currentState(), "Explode");
  if (c.leaveAfter >= 0) {
    game.seconds(c.leaveAfter);
    game.player().getComponent<Body>()->setConstraints(Constraints::None);
    game.putPlayer({-4, 0.05f});
  }
  // Taken before the blast, since the mine is already on its way up afterwards and the rise is
  // measured from here.
  const float y0 = mine->position().y;
  ASSERT_GT(game.until([&] { return sounds("mine_blast") > 0; }, 1.5f), -1) << "the blast comes";
  EXPECT_EQ(hm->currentHealth, c.health);
  game.seconds(0.2f);
  EXPECT_GT(mine->position().y, y0 + 1) << "thrown up";
  // With the 0.2 s before it this makes 1.05 s since the blast, just beyond the second after which
  // the mine is to be gone.
  game.seconds(0.85f);
  EXPECT_FALSE(mine) << "gone a second after its blast";
}

INSTANTIATE_TEST_SUITE_P(Mine, MineEscape,
                         ::testing::Values(MineCase{"SheStays", -1, 800}, MineCase{"SheLeavesInTime", 0.2f, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bombs, AMineWhoseFuseHasStartedGoesWhenItIsSwitchedOff) {
  start(-3);
  Ref<GameObject> mine = &game.spawn("Mine", {0, 0});
  // Nova never comes near this one, so its fuse never starts. It shows that being switched off is
  // not by itself what removes a mine.
  Ref<GameObject> idle = &game.spawn("Mine", {6, 0});
  game.frames(2);
  game.putPlayer({0, 0.05f});
  ASSERT_GT(game.until([&] { return mine->getComponent<Enmity11>()->IsExplosion; }, 0.5f), -1);
  mine->setActive(false);
  idle->setActive(false);
  game.frames(1);
  EXPECT_FALSE(mine);
  EXPECT_TRUE(idle) << "one still armed waits, switched off";
}

// The bird: Nova held at 0, the bird at the height of her chest, on one side.
class Bird : public Bombs {
 protected:
  // A side of 1 makes the bird face and fly left, -1 right. Callers keep the result in a Ref,
  // because the bird removes itself at the end of its flight or its blast.
  GameObject& bird(float x, float side) {
    GameObject& b = game.spawn("Kamikaze", {x, 0.9f}, side);
    game.frames(2);
    return b;
  }
};

TEST_F(Bird, ItHangsStillUntilSheNearsItsWatchPointThenFliesAheadAndGoes5sLater) {
  start(-30, true);
  Ref<GameObject> b = &bird(0, 1);
  auto* k = b->getComponent<Enmity2>();
  game.seconds(1);
  // Despite its name, stop is false while the bird hangs waiting and becomes true once it has set
  // off.
  EXPECT_FALSE(k->stop);
  EXPECT_NEAR(b->position().x, 0, 1e-4) << "waiting";
  // Her near its watch point, 6 ahead of it, but high above its flight.
  game.player().getComponent<Body>()->setConstraints(Constraints::None);
  game.putPlayer({-6, 6});
  hold();
  game.frames(2);
  EXPECT_FALSE(k->stop) << "farther than its watch radius";
  game.putPlayer({-6, 0.05f});
  hold();
  game.frames(2);
  EXPECT_TRUE(k->stop);
  EXPECT_EQ(sounds("bird_cry"), 1);
  game.player().getComponent<Body>()->setConstraints(Constraints::None);
  game.putPlayer({30, 0.05f});  // behind it, out of its way
  hold();
  // Together with the two frames before, this gives the bird a little over a second of flight, so
  // about 10.3 at 10 a second; the tolerance of 0.6 covers the moment it took to set off.
  game.seconds(1);
  EXPECT_NEAR(b->position().x, -10.4f, 0.6f) << "10 a second to the left";
  EXPECT_NEAR(b->position().y, 0.9f, 1e-4) << "straight ahead";
  EXPECT_EQ(b->getComponent<Animator>()->currentState(), "Fly");
  // Brings the flight to just over 4.9 s, and the next wait takes it past 5.
  game.seconds(3.9f);
  EXPECT_TRUE(b);
  game.seconds(0.2f);
  EXPECT_FALSE(b);
}

struct KnockCase {
  const char* name;
  float x, side;  // the bird's place and facing, the target at 0
};

class BirdKnock : public Bird, public ::testing::WithParamInterface<KnockCase> {};

// The blow itself, on a stand-in for the player without a controller (whose
// run would set her pace again the next frame): its knock-back carries her.
TEST_P(BirdKnock, ItBlowsUpOnThePlayerFor30AndKnocksHerToTheRightWhicheverSideItCameFrom) {
  const KnockCase& c = GetParam();
  game.load(ArenaScene{.player = std::nullopt}.add(R"({"name": "Player", "tag": "Player", "layer": "Player",
    "position": [0, 0.05], "components": [
      {"type": "Body", "bodyType": "Dynamic", "gravityScale": 0, "constraints": ["FreezeRotation"]},
      {"type": "BoxCollider", "size": [0.7, 1.7], "offset": [0, 0.85]}, {"type": "HealthManager"}]})"));
  hm = game.find("Player")->getComponent<HealthManager>();
  Ref<GameObject> b = &bird(c.x, c.side);
  auto* rig = game.find("Player")->getComponent<Body>();
  ASSERT_GT(game.until([&] { return hm->currentHealth < 1000; }, 2), 0);
  EXPECT_EQ(hm->currentHealth, 970);
  EXPECT_NEAR(rig->velocity().x, 10, 1e-3) << "a knock-back of 10 to the right";
  auto* k = b->getComponent<Enmity2>();
  EXPECT_TRUE(k->explode);
  // It bursts on the spot: with its speed at 0 the blast does not travel on past her.
  EXPECT_EQ(k->Speed, 0);
  EXPECT_EQ(b->getComponent<Animator>()->currentState(), "Explode");
  EXPECT_EQ(sounds("bird_blast", "Sound Effects", 1), 1) << "on the second channel of the shared sounds";
  game.seconds(0.6f);
  EXPECT_FALSE(b) << "its blast's end removes it";
  EXPECT_EQ(hm->currentHealth, 970) << "once";
}

// Each bird starts 7 away and facing the target. Its watch point, 6 ahead, then lies 1 short of
// her, close enough to make it set off by itself.
INSTANTIATE_TEST_SUITE_P(Bird, BirdKnock,
                         ::testing::Values(KnockCase{"FromTheRight", 7, 1}, KnockCase{"FromTheLeft", -7, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bird, ItBlowsUpOnNovaToo) {
  start(0);
  Ref<GameObject> b = &bird(7, 1);
  ASSERT_GT(game.until([&] { return hm->currentHealth < 1000; }, 2), 0);
  EXPECT_EQ(hm->currentHealth, 970);
  EXPECT_TRUE(b->getComponent<Enmity2>()->explode);
}

TEST_F(Bird, OneThatHasBlownUpCannotBeShotDownAndPaysNothing) {
  start(0, true);
  Ref<GameObject> b = &bird(0.6f, 1);
  ASSERT_GE(game.until([&] { return b->getComponent<Enmity2>()->explode; }, 1), 0);
  // Read after the explosion and before the blow, so the comparison below covers just what the
  // shot would have paid.
  const int coins = Library::GetCoins();
  auto* eh = b->getComponent<EnmitysHealth>();
  eh->MinusHealth({.damage = eh->TotalHealth * 2});
  game.frames(2);
  auto* k = b->getComponent<Enmity2>();
  EXPECT_FALSE(k->dead);
  EXPECT_EQ(b->getComponent<Animator>()->currentState(), "Explode");
  EXPECT_EQ(Library::GetCoins(), coins);
  EXPECT_EQ(sounds(eh->dead.name()), 0) << "no death cry";
}

TEST_F(Bird, OneShotDownFliesUpFallsAndCannotBlowUpOnHerAnyMore) {
  start(-30, true);
  Ref<GameObject> b = &bird(0, 1);
  auto* eh = b->getComponent<EnmitysHealth>();
  auto* k = b->getComponent<Enmity2>();
  // Damage equal to its whole health is enough to kill it. This is also the moment from which the
  // 2 s of its end are counted.
  eh->MinusHealth({.damage = eh->TotalHealth});
  game.frames(2);
  EXPECT_EQ(b->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_TRUE(k->dead) << "its death animation called BirdDead";
  float high = b->position().y;
  // It rises and falls within these 70 frames, so the highest point has to be gathered frame by
  // frame.
  for (int f = 0; f < 70; ++f) {
    game.frames(1);
    high = std::max(high, b->position().y);
  }
  EXPECT_GT(high, 3) << "flies up";
  EXPECT_LT(b->position().y, high - 2) << "and falls";
  // She meets it as it falls: nothing.
  game.player().getComponent<Body>()->setConstraints(Constraints::None);
  // Her position is at her feet, so 0.8 below the bird puts her body right around it.
  game.putPlayer({b->position().x, b->position().y - 0.8f});
  hold();
  game.frames(6);
  EXPECT_FALSE(k->explode);
  EXPECT_EQ(hm->currentHealth, 1000);
  // 2 + 70 + 6 frames are 1.3 s, so this look comes at 1.8 s and the last one at 2.1 s, on either
  // side of the 2 s.
  game.seconds(0.5f);
  EXPECT_TRUE(b);
  game.seconds(0.3f);
  EXPECT_FALSE(b) << "2 s after it was shot down";
}

TEST_F(Bird, ABirdKilledTheFrameItTouchesHerDoesNotAlsoBlowUp) {
  start(0, true);
  Ref<GameObject> b = &bird(3, 1);
  auto* eh = b->getComponent<EnmitysHealth>();
  game.frames(1);
  b->setPosition({0.5f, 0.9f});  // on her, before the next physics step
  // No frame runs between the move and this blow, so the contact and the death reach the bird in
  // the same frame, and the death has to win.
  eh->MinusHealth({.damage = eh->TotalHealth});
  game.frames(3);
  EXPECT_FALSE(b->getComponent<Enmity2>()->explode);
  EXPECT_EQ(hm->currentHealth, 1000);
}

}  // namespace
}  // namespace wf::test
