// The dragon boss from its template: waking in its arena, the barrier, the
// rise, hover and dive at the player's spot, contact damage, the crash with
// its shake, and its defeat.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "src/bosses/DragonBoss.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

class Dragon : public ::testing::Test {
 protected:
  // Nova far to the left of the boss's arena (x -1 to 9 around the boss at
  // x 5), and the camera.
  void SetUp() override {
    // The boss at x 5 is the origin of the distances in these tests: its barrier belongs at 5 - 8
    // = -3, left of the arena's edge at -1.
    game.load(ArenaScene{.name = "level5", .player = Vec2{-25, 0.05f}}.camera().add(
        R"({"template": "DragonBoss", "position": [5, 0]})"));
    boss = game.world.find("DragonBoss");
    ASSERT_TRUE(boss);
    dragon = boss->getComponent<DragonBoss>();
    camera = game.world.findWithTag("MainCamera")->getComponent<MainCamera>();
  }
  // Walks Nova into the arena and lets the boss wake.
  void wake(float x = 0) {
    // The default x of 0 is just inside the arena's left edge, away from the boss's body.
    game.putPlayer({x, 0.05f});
    game.frames(3);
    ASSERT_TRUE(dragon->IsPlayer);
  }
  // Also compares the loop flag, so wings beating on and on are told apart from a roar or crash
  // sounded once.
  bool played(const std::string& clip, bool loop) {
    const auto& log = game.audio.log();
    return std::any_of(log.begin(), log.end(), [&](const SoundStarted& s) { return s.clip == clip && s.loop == loop; });
  }
  // The animator is on the child "Script", not on the boss itself, and can be asked only while the
  // boss exists.
  std::string state() { return boss->findChild("Script")->getComponent<Animator>()->currentState(); }

  Arena game;
  Ref<GameObject> boss;
  DragonBoss* dragon = nullptr;
  MainCamera* camera = nullptr;
};

TEST_F(Dragon, SleepsUntilThePlayerWalksIntoItsArenaThenShutsItBehindThePlayer) {
  game.seconds(1);
  EXPECT_FALSE(dragon->IsPlayer);
  EXPECT_EQ(state(), "Sleep");
  // Fetched before the waking, which takes the doors out of the boss; the pointer stays good
  // because they are moved and not destroyed.
  GameObject* doors = boss->findChild("Doors");
  ASSERT_TRUE(doors);
  EXPECT_FALSE(doors->activeSelf());

  wake();
  EXPECT_TRUE(doors->activeInHierarchy());
  EXPECT_EQ(doors->parent(), nullptr) << "the barrier stays where it was placed";
  EXPECT_NEAR(doors->position().x, 5 - 8, 1e-3);
  EXPECT_LT(doors->position().x, game.player().position().x) << "behind the player";
  EXPECT_FALSE(dragon->boxs[0]->enabled()) << "the arena's trigger is spent";
  EXPECT_TRUE(dragon->boxs[1]->enabled()) << "the contact area takes over";
  EXPECT_EQ(game.playerHealth(), 1000) << "the waking touch does no harm";
  // IsDamge set means that the damage is already spent, which is why the touch that wakes the
  // dragon costs nothing.
  EXPECT_TRUE(dragon->IsDamge);
}

TEST_F(Dragon, RisesHoversAndDivesAtTheSpotWhereThePlayerStood) {
  wake(-0.5f);
  // The cycle is half a second still, then half a second of rising at 8, that is 4 units, then the
  // hover. The readings at about 0.4, 1.0 and 1.5 s fall one in each part.
  game.seconds(0.4f);
  EXPECT_NEAR(boss->position().y, 0, 0.05) << "half a second still";
  game.seconds(0.6f);
  float top = boss->position().y;
  EXPECT_NEAR(top, 4, 0.5) << "half a second at 8 upward";
  EXPECT_EQ(state(), "Fly");
  EXPECT_TRUE(played("dragon_wings", true));
  game.seconds(0.5f);
  EXPECT_NEAR(boss->position().y, top, 1e-3) << "hovers frozen";
  EXPECT_FALSE(dragon->IsDamge && dragon->IsFly);

  // The player steps aside as it dives: it still lands where she stood.
  ASSERT_GT(game.until([&] { return dragon->IsFly; }, 1), 0);
  // Both places are read as the dive begins and before the player is moved, since the dragon fixes
  // its direction at that moment.
  Vec2 spot = game.player().position();
  Vec2 from = boss->position();
  EXPECT_EQ(state(), "Idle");
  EXPECT_EQ(boss->localScale().x, -1) << "faces the player on its left";
  EXPECT_NEAR(dragon->Move.length(), 20, 1e-3);
  // Dividing Move by its length of 20 gives the direction. From about (5, 4) to (-0.5, 0) that
  // makes Move roughly (-16.2, -11.8).
  Vec2 aim = (spot - from).normalized();
  EXPECT_NEAR(dragon->Move.x / 20, aim.x, 1e-4);
  EXPECT_NEAR(dragon->Move.y / 20, aim.y, 1e-4);
  game.putPlayer({8, 0.05f});  // the far side of the arena
  ASSERT_GT(game.until([&] { return dragon->IsShake; }, 2), 0);
  EXPECT_NEAR(boss->position().x, spot.x, 1.5f);
  EXPECT_FALSE(dragon->IsDamge) << "a dive without contact leaves the damage armed";
}

TEST_F(Dragon, ADiveOntoThePlayerCostsTwoHundredAndFiftyOnce) {
  wake(1.5f);
  ASSERT_GT(game.until([&] { return dragon->IsFly; }, 3), 0);
  ASSERT_GT(game.until([&] { return dragon->IsShake; }, 2), 0);
  // Five more frames in contact: damage dealt again would bring her below 750.
  game.frames(5);
  EXPECT_EQ(game.playerHealth(), 1000 - 250);
  EXPECT_TRUE(dragon->IsDamge) << "spent by the first touch";
}

TEST_F(Dragon, TheCrashShakesTheCameraAndTheNextRiseWaitsForTheShakeToEnd) {
  wake(-0.5f);
  ASSERT_GT(game.until([&] { return dragon->IsShake; }, 4), 0);
  EXPECT_TRUE(camera->IsShake);
  EXPECT_FLOAT_EQ(camera->Shake, 0.5f);
  EXPECT_FLOAT_EQ(camera->TimeDestroy, 1);
  EXPECT_FALSE(dragon->IsFly);
  EXPECT_TRUE(dragon->circle->enabled());
  EXPECT_TRUE(played("explosion", false));
  GameObject* effect = game.world.find("DragonCrash(Clone)");
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->parent(), boss.get());
  // The height at which it crashed, the base for showing that it first stays down and later rises.
  float y = boss->position().y;

  // 0.9 s is just short of the camera's one second of shaking, so the dragon must still be
  // waiting.
  game.seconds(0.9f);
  EXPECT_TRUE(dragon->IsShake) << "no new cycle while the camera shakes";
  EXPECT_NEAR(boss->position().y, y, 0.05);
  ASSERT_GT(game.until([&] { return !camera->IsShake; }, 0.5f), 0);
  game.frames(2);
  EXPECT_TRUE(dragon->isAttack);
  EXPECT_FALSE(dragon->IsShake);
  EXPECT_FALSE(dragon->circle->enabled());
  // One second of the new cycle holds the half second still and the rise of up to 4, of which 2
  // are asked for.
  game.seconds(1);
  EXPECT_GT(boss->position().y, y + 2) << "up again";
}

TEST_F(Dragon, APlayerBackBehindTheBarrierFindsItAsleepAgainAndTheWayOpen) {
  // A lost life puts the fighter back at the start: the dragon used to hunt her
  // across the level while its barrier kept her out of the arena.
  wake(-0.5f);
  auto* health = boss->findChild("Script")->getComponent<EnemysHealth>();
  // The amount is signed here: a negative one takes health away. The loss is checked again once
  // the fight resumes, to show that falling asleep does not heal it.
  health->ChangedHealth(-300);
  ASSERT_GT(game.until([&] { return dragon->IsFly; }, 3), 0);
  // Looked up in the world because the waking has taken the barrier out of the boss.
  Ref<GameObject> doors = game.world.find("Doors");
  ASSERT_TRUE(doors);
  game.putPlayer({-25, 0.05f});
  game.frames(2);
  EXPECT_FALSE(dragon->IsPlayer);
  EXPECT_FALSE(doors->activeSelf()) << "the way into the arena is open";
  // Longer than the stillness, rise and hover together, so a dragon still hunting her would have
  // left its place by now.
  game.seconds(3);
  EXPECT_NEAR(boss->position().x, 5, 1e-3) << "it stays home";
  EXPECT_NEAR(boss->position().y, 0, 1e-3);
  EXPECT_EQ(state(), "Sleep");
  EXPECT_TRUE(dragon->boxs[0]->enabled()) << "its arena wakes it again";

  // x -2.5 lies between the barrier at -3 and the arena's edge at -1, so she crosses the edge on
  // foot and wakes it as a player would.
  game.putPlayer({-2.5f, 0.05f});  // past the open barrier, and she walks in
  game.hold(Key::D);
  ASSERT_GT(game.until([&] { return dragon->IsPlayer; }, 1), 0);
  game.hold(Key::D, false);
  EXPECT_TRUE(doors->activeInHierarchy());
  EXPECT_NEAR(doors->position().x, 5 - 8, 1e-3);
  EXPECT_EQ(health->CurrentHealth, health->TotalHealth - 300) << "the damage done stays done";
  ASSERT_GT(game.until([&] { return dragon->IsFly; }, 3), 0) << "and the fight goes on";
}

TEST_F(Dragon, DefeatedItRemovesTheBarrierAndItselfAndOpensThePortal) {
  wake(-0.5f);
  Ref<GameObject> doors = game.world.find("Doors");
  ASSERT_TRUE(doors);
  // Killed during the shake, when the dragon is on the ground and its next cycle has yet to begin.
  ASSERT_GT(game.until([&] { return dragon->IsShake; }, 4), 0);
  auto* health = boss->findChild("Script")->getComponent<EnemysHealth>();
  health->ChangedHealth(-health->TotalHealth);
  EXPECT_TRUE(health->IsDead);
  game.frames(1);
  EXPECT_EQ(state(), "Dead");
  EXPECT_TRUE(played("boss_roar", false));
  // The camera's shake of one second is over by now, so a living dragon would have begun its next
  // cycle; IsShake still being set shows that this one has not.
  game.seconds(1.2f);
  EXPECT_TRUE(boss) << "its death plays out first";
  EXPECT_TRUE(dragon->IsShake) << "no new cycle once it is dead";
  EXPECT_FALSE(game.world.find("hole(Clone)"));
  // Copied while the boss exists, as it is gone when the portal is compared with it.
  Vec2 where = boss->position();
  game.seconds(0.5f);
  EXPECT_FALSE(boss);
  EXPECT_FALSE(doors);
  GameObject* portal = game.world.find("hole(Clone)");
  ASSERT_TRUE(portal) << "the way out opens where it fell";
  EXPECT_NEAR(portal->position().x, where.x, 1e-3);
  EXPECT_NEAR(portal->position().y, where.y, 0.05);
}

TEST_F(Dragon, DefeatedInAnyStepOfItsCycleItStopsThereAndItsPortalStandsOnTheGround) {
  // After the crash's shake: waiting to rise, rising, hovering.
  for (float after : {0.2f, 0.7f, 1.4f}) {
    SCOPED_TRACE(after);
    // Loads the level afresh for each moment, since the round before has destroyed the boss and
    // left a portal behind.
    SetUp();
    wake(-0.5f);
    ASSERT_GT(game.until([&] { return dragon->IsShake; }, 4), 0);
    ASSERT_GT(game.until([&] { return dragon->isAttack; }, 2), 0) << "the next cycle";
    game.seconds(after);
    auto* health = boss->findChild("Script")->getComponent<EnemysHealth>();
    health->ChangedHealth(-health->TotalHealth);
    const float killedAt = boss->position().y;
    float highest = killedAt;
    bool cycled = false;
    for (int f = 0; boss && f < 600; ++f) {
      game.frames(1);
      // The frame just run may have removed the boss, and dragon, a plain pointer to its
      // component, must not be read after that.
      if (!boss) break;
      highest = std::max(highest, boss->position().y);
      // Keeps the flag once seen, so a cycle that started for a single frame is caught too.
      cycled = cycled || dragon->isAttack;
    }
    EXPECT_LE(highest, killedAt + 0.2f) << "it rises no more";
    EXPECT_FALSE(cycled) << "the cycle has stopped";
    GameObject* portal = game.world.find("hole(Clone)");
    ASSERT_TRUE(portal);
    // A dragon killed in its rise or hover is well above the ground, yet the portal has to stand
    // at 0 where the player can reach it.
    EXPECT_NEAR(portal->position().y, 0, 0.05f) << "on the ground, whose top is at 0";
  }
}

}  // namespace
}  // namespace wf::test
