// The zone warrior and the frog from their templates: the warrior's one
// flash, its strike from afar and its combo; the frog's hop rhythm, its rest
// and bite at the mouth, and its death in a death area.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "src/core/Library.h"
#include "src/enemies/Enmity13.h"
#include "src/enemies/Enmity3.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Each test gets its own arena, built in a fixed order: the scene loads, Nova settles, and then
// the warrior is spawned and its components looked up. The raw pointers belong to the warrior's
// object, so they are good for as long as that object lives.
class ZoneWarrior : public ::testing::Test {
 protected:
  // The warrior at x 0 (its zone from -7 to 7), Nova on a ledge over the
  // zone at x 3, its top at y 3.6: above the zone, off its ground.
  void SetUp() override {
    // The ledge is centred at y 3.35 and is 0.5 high, which puts its top at 3.35 + 0.25 = 3.6; it
    // spans x 2 to 4.
    game.load(ArenaScene{.player = Vec2{3, 4}}.ground("ledge", {3, 3.35f}, {2, 0.5f}));
    game.frames(30);  // Nova lands on the ledge
    warrior = &game.spawn("Warden", {0, 0.02f});
    w = warrior->getComponent<Enmity13>();
    ani = warrior->getComponent<Animator>();
  }
  // The health lost at each of the frames in which the player lost some.
  std::vector<std::pair<int, int>> losses(float seconds) {
    // Health is sampled once a frame, so two blows within one frame come out as a single entry
    // with their sum. Frame numbers count from the call, not from the start of the test.
    std::vector<std::pair<int, int>> out;
    int before = game.playerHealth();
    for (int f = 0; f < int(seconds * 60); ++f) {
      game.frames(1);
      if (int now = game.playerHealth(); now != before) {
        out.push_back({f, before - now});
        before = now;
      }
    }
    return out;
  }

  Arena game;
  Ref<GameObject> warrior;
  Enmity13* w = nullptr;
  Animator* ani = nullptr;
};

TEST_F(ZoneWarrior, APlayerAboveTheZoneIsStruckFromAfarEveryHalfSecondAndNeverFlashedTo) {
  ASSERT_GT(game.until([&] { return game.count("WardenRune(Clone)") > 0; }, 1.5f), 0) << "its runes strike her";
  auto hits = losses(3);
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].second, 50) << "hit " << i;
    if (i) {
      // This bounds the gap from below, as 30 frames are half a second; the count of at least four
      // hits in three seconds is what catches a warrior that strikes too slowly.
      EXPECT_GE(hits[i].first - hits[i - 1].first, 30) << "re-armed half a second after each hit";
    }
  }
  EXPECT_FALSE(w->useFlash) << "no flash to a player in the air";
  EXPECT_LT(warrior->position().y, 1) << "it stays on its ground";
  EXPECT_NEAR(warrior->getComponent<Body>()->velocity().x, 0, 1e-3) << "it waits below her";
  EXPECT_TRUE(game.played("warden_afar"));
}

TEST_F(ZoneWarrior, ItFlashesToThePlayerTheFirstTimeSheStandsOnItsGroundAndOnlyOnce) {
  game.frames(20);
  game.putPlayer({-5, 0.05f});
  // The position alone could be reached on foot, so the flag and the sound checked next are what
  // tell a flash from a quick walk.
  ASSERT_GT(game.until([&] { return std::fabs(warrior->position().x + 5) < 0.3f; }, 1), 0) << "it flashed to her";
  EXPECT_TRUE(w->useFlash);
  EXPECT_TRUE(game.played("warden_flash"));

  // Out of the zone and back: it walks, it never flashes again.
  game.putPlayer({-20, 0.05f});
  game.seconds(1);
  game.putPlayer({6, 0.05f});
  // The last position is refreshed on each pass, so the bound applies to one frame's movement: 0.3
  // a frame is 18 units a second, well above a walking pace.
  float x = warrior->position().x;
  for (int f = 0; f < 90; ++f) {
    game.frames(1);
    ASSERT_LT(std::fabs(warrior->position().x - x), 0.3f) << "a jump of its position at frame " << f;
    x = warrior->position().x;
  }
}

TEST_F(ZoneWarrior, ItsComboRunsOneTwoThreeAndAgainWithoutPushingThePlayer) {
  w->useFlash = true;  // spent: it walks up to her
  game.putPlayer({2.5f, 0.05f});
  std::vector<int> steps;
  int last = 0;
  int before = game.playerHealth();
  std::vector<int> damage;
  for (int f = 0; f < 60 * 4 && steps.size() < 4; ++f) {
    game.frames(1);
    // Changes of the parameter are recorded, not its value per frame. A return to 0 resets the
    // comparison without being logged, so 1, 0, 2 and 1, 2 give the same list.
    if (int a = ani->getInt("Attacks"); a != last) {
      if (a) steps.push_back(a);
      last = a;
    }
    if (int now = game.playerHealth(); now != before) {
      damage.push_back(before - now);
      before = now;
      EXPECT_NEAR(game.player().getComponent<Body>()->velocity().x, 0, 1e-3) << "no knock-back";
    }
  }
  // The fourth entry shows the wrap from 3 back to 1, and the loop stops as soon as it is seen.
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 1}));
  ASSERT_GE(damage.size(), 3u);
  // Just the first three losses are compared, because the loop can end when the fourth strike
  // starts, before that strike has cost any health.
  EXPECT_EQ(std::vector<int>(damage.begin(), damage.begin() + 3), (std::vector<int>{10, 12, 20}));
  EXPECT_TRUE(game.played("warden_strike"));
}

TEST_F(ZoneWarrior, ItTurnsAtATurnMarkerAfterStandingThereAndWalksOff) {
  // At x -30 Nova is far outside the zone, so the warrior patrols and does not go for her.
  game.putPlayer({-30, 0.05f});
  Body* body = warrior->getComponent<Body>();
  game.frames(5);
  EXPECT_GT(body->velocity().x, 3) << "outside its zone it sets off to the right";
  ASSERT_GT(game.until([&] { return w->IsTurn; }, 3), 0);
  EXPECT_NEAR(warrior->position().x, 4, 0.4f);
  // The two waits bracket the pause: at 0.6 s after the marker it still stands, and by 0.8 s it
  // has turned.
  game.seconds(0.6f);
  EXPECT_EQ(body->velocity().x, 0) << "it stands at the marker";
  game.seconds(0.2f);
  EXPECT_EQ(warrior->localScale().x, -1);
  game.seconds(1);
  EXPECT_LT(warrior->position().x, 1) << "walked off the marker it turned at, not stuck turning on it";
}

// Loading and spawning are separate steps, so a test can place the player and its areas first and
// can spawn a second frog in the same arena. Spawning again replaces all four handles together.
class Frog : public ::testing::Test {
 protected:
  void start(float playerX, ArenaScene scene = {}) {
    scene.player = Vec2{playerX, 0.05f};
    game.load(scene);
  }
  void spawn(Vec2 at) {
    frog = &game.spawn("Frog", at);
    body = frog->getComponent<Body>();
    f = frog->getComponent<Enmity3>();
    health = frog->getComponent<EnmitysHealth>();
  }
  Arena game;
  Ref<GameObject> frog;
  Body* body = nullptr;
  Enmity3* f = nullptr;
  EnmitysHealth* health = nullptr;
};

TEST_F(Frog, ItHopsSixUpAndSixForward07SecondsAfterEachLandingAndTurnsAtTurnMarkers) {
  start(-30);
  spawn({0, 0.02f});
  std::vector<int> landed, hopped;
  bool air = false;
  bool turned = false;
  for (int i = 0; i < 60 * 8; ++i) {
    game.frames(1);
    const float vy = body->velocity().y;
    // A hop is logged once, on the first frame it rises faster than 5; the flag then blocks
    // further entries until a landing. The threshold lies under the hop's 6 to leave room for
    // gravity.
    if (!air && vy > 5) {
      air = true;
      hopped.push_back(i);
      EXPECT_NEAR(std::fabs(body->velocity().x), 6, 0.3f);
      EXPECT_EQ(body->velocity().x > 0, frog->localScale().x > 0) << "forward, the way it faces";
    } else if (air && std::fabs(vy) < 1e-3f) {
      air = false;
      landed.push_back(i);
    }
    turned = turned || frog->localScale().x < 0;
  }
  ASSERT_GE(hopped.size(), 4u);
  // 0.7 s at 60 frames a second is 42 frames, with three frames allowed either way.
  EXPECT_NEAR(hopped[0], 42, 3) << "the first hop 0.7 s after it stood";
  // Hop k is paired with landing k - 1, because the frog's first standing after its spawn is not
  // logged as a landing.
  for (size_t k = 1; k < hopped.size() && k - 1 < landed.size(); ++k)
    EXPECT_NEAR(hopped[k] - landed[k - 1], 42, 3) << "rest before hop " << k;
  EXPECT_TRUE(turned) << "the turn marker sent it back";
  EXPECT_LT(std::fabs(frog->position().x), 8.5f) << "it stays between its markers";
}

TEST_F(Frog, ItRestsAndBitesForFiveWhileThePlayerIsAtItsMouthAndOnlyWhileSheHasHealth) {
  start(1.3f);
  spawn({0, 0.02f});
  game.seconds(2.5f);
  EXPECT_NEAR(frog->position().x, 0, 0.05f) << "it never hopped";
  EXPECT_TRUE(frog->getComponent<Animator>()->getBool("Attack"));
  // The sum is tested as a multiple of 5, so the test does not depend on how many bites fit into
  // 2.5 s.
  const int lost = 1000 - game.playerHealth();
  EXPECT_GT(lost, 0);
  EXPECT_EQ(lost % 5, 0) << "each bite costs 5";
  EXPECT_TRUE(game.played("frog_bite"));
  EXPECT_NEAR(game.player().getComponent<Body>()->velocity().x, 0, 1e-3) << "a bite pushes nothing";

  // Health is written directly, which leaves Nova in place at the mouth: her health is the one
  // thing that changed when the bite stops.
  game.player().getComponent<HealthManager>()->currentHealth = 0;
  game.frames(1);
  EXPECT_FALSE(frog->getComponent<Animator>()->getBool("Attack"));
}

TEST_F(Frog, APlayerNearItsBackTurnsItToHer) {
  start(-2.5f);
  spawn({0, 0.02f});
  ASSERT_GT(game.until([&] { return f->Chase; }, 1), 0);
  game.frames(2);
  EXPECT_EQ(frog->localScale().x, -1) << "it faces the player behind it";
}

TEST_F(Frog, OneLandingInADeathAreaDiesAtOnceWithoutCoinsAndIsGoneTwoSecondsLater) {
  // The area covers x 18.5 to 21.5 and y 0 to 0.1, so a frog spawned at y 0.3 has to fall into it.
  start(-30, ArenaScene{}.zone("death area", "DeadZone", {20, 0.05f}, {3, 0.1f}));
  const int coins = Library::GetCoins();
  spawn({20, 0.3f});
  ASSERT_GT(game.until([&] { return health->Isdead; }, 0.5f), 0);
  EXPECT_EQ(health->CurrentHealth, 0);
  // Two frames pass before the checks for no coins and no sound, so that a payout would have had
  // time to show.
  game.frames(2);
  EXPECT_EQ(Library::GetCoins(), coins) << "no coins";
  EXPECT_FALSE(game.played("frog_death")) << "a death of its own doing is silent";
  EXPECT_TRUE(f->CallDead) << "its death jump started";
  // The handle reads as empty once the frog is gone. The wait must take more than 1.5 s and end
  // within 3.
  EXPECT_GT(game.until([&] { return !frog; }, 3), 1.5f);

  // A frog beaten by a blow pays.
  spawn({0, 0.02f});
  game.frames(2);
  // No death sound had been played in this arena before, so the one found below comes from this
  // frog.
  health->MinusHealth({.damage = 500});
  game.frames(2);
  EXPECT_GT(Library::GetCoins(), coins);
  EXPECT_TRUE(game.played("frog_death"));
}

}  // namespace
}  // namespace wf::test
