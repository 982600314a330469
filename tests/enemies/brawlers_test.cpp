// The ground brawlers from their templates: the grunt's patrol, punch and
// chase, and the zone brawler's patrol, pursuit, blast, charge and punch.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "src/enemies/Enmity1.h"
#include "src/enemies/Enmity4.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Shared base of the brawler tests. start() must come first, then spawn(), which fills enemy and
// the component pointers taken from it. Loading the arena anew leaves those pointers on the old
// enemy, so a test that calls start() in a loop also spawns again in each round.
class Brawlers : public ::testing::Test {
 protected:
  // Nova at `playerX` on the arena, with a ledge at x 6 whose top is at
  // y 3.6, above a brawler's head.
  void start(float playerX) {
    game.load(ArenaScene{.player = Vec2{playerX, 0.05f}}.ground("ledge", {6, 3.35f}, {2, 0.5f}));
  }
  void spawn(const std::string& name, float x) {
    enemy = &game.spawn(name, {x, 0.02f});
    body = enemy->getComponent<Body>();
    ani = enemy->getComponent<Animator>();
    health = enemy->getComponent<EnmitysHealth>();
  }
  // Signed pace, positive to the right. It reads through body and so needs spawn() first.
  float vx() const { return body->velocity().x; }

  Arena game;
  Ref<GameObject> enemy;
  Body* body = nullptr;
  Animator* ani = nullptr;
  EnmitysHealth* health = nullptr;
};

TEST_F(Brawlers, TheGruntWalksStandsASecondAtEachTurnMarkerAndTurns) {
  start(-30);
  spawn("Grunt", 0);
  game.frames(10);
  EXPECT_NEAR(vx(), -5, 1e-3) << "a grunt at scale 1 faces and walks left";
  EXPECT_EQ(ani->currentState(), "Walk");

  ASSERT_GT(game.until([&] { return vx() == 0; }, 2), 0) << "it stops at the left marker";
  EXPECT_NEAR(enemy->position().x, -3.5f, 0.35f);
  EXPECT_TRUE(ani->getBool("idlea"));
  // The pace drops at once, while the animator is given two frames to follow the flag into its
  // state.
  game.frames(2);
  EXPECT_EQ(ani->currentState(), "Idle");
  // This wait and the 0.2 s below bracket the second it stands: still unturned shortly before its
  // end, turned and walking shortly after.
  game.seconds(0.9f);
  EXPECT_EQ(vx(), 0) << "still standing";
  EXPECT_EQ(enemy->localScale().x, 1);
  game.seconds(0.2f);
  EXPECT_EQ(enemy->localScale().x, -1) << "turned after a second";
  EXPECT_NEAR(vx(), 5, 1e-3);
  EXPECT_EQ(ani->currentState(), "Walk");

  // It leaves the marker it turned at, and the other marker turns it back.
  float x = enemy->position().x;
  // The lower limit of 0.5 s catches a grunt stopped again by the marker it is just leaving. The
  // way from -3.5 to 3.5 takes about 1.4 s at a pace of 5.
  ASSERT_GT(game.until([&] { return vx() == 0; }, 3), 0.5f);
  EXPECT_NEAR(enemy->position().x, 3.5f, 0.35f);
  EXPECT_GT(enemy->position().x - x, 5.5f);
  game.seconds(1.1f);
  EXPECT_EQ(enemy->localScale().x, 1);
  EXPECT_NEAR(vx(), -5, 1e-3);
}

TEST_F(Brawlers, TheGruntStandsAndPunchesAPlayerInFrontOfIt) {
  start(-2.4f);
  spawn("Grunt", 0);
  ASSERT_GT(game.until([&] { return ani->getInt("Attacks") == 1; }, 1), 0);
  EXPECT_EQ(vx(), 0) << "it stands to punch";
  // The punch animation starts before the blow lands, so the loss of health is awaited separately.
  ASSERT_GT(game.until([&] { return game.playerHealth() < 1000; }, 1), 0);
  EXPECT_EQ(game.playerHealth(), 995) << "a punch costs 5";
  EXPECT_TRUE(game.played("grunt_punch"));
  EXPECT_LT(game.player().getComponent<Body>()->velocity().x, 0) << "pushed back, away from the fist";
}

struct ChaseCase {
  bool useChase;
  float minSpeed, maxSpeed;
  bool passesTurnMarkers;
};

class GruntChase : public Brawlers, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(GruntChase, AHitTurnsItTowardThePlayerAndItFollows) {
  const ChaseCase& c = GetParam();
  // At scale 1 the grunt faces left, so a player at 9 stands behind it and only the hit can make
  // it turn to her.
  start(9);
  spawn("Grunt", 0);
  enemy->getComponent<Enmity1>()->UseChase = c.useChase;
  game.frames(5);
  health->MinusHealth({.damage = 10});
  game.frames(5);
  EXPECT_EQ(vx(), 0) << "it stands while it flinches";
  // The pursuit starts only after the flinch, so speed and facing are read once hit has cleared,
  // plus a few frames to get going.
  ASSERT_GT(game.until([&] { return !health->hit; }, 1), 0);
  game.frames(3);
  EXPECT_EQ(enemy->localScale().x, -1) << "faces the player behind it";
  EXPECT_GE(vx(), c.minSpeed - 1e-3);
  EXPECT_LE(vx(), c.maxSpeed + 1e-3);
  EXPECT_TRUE(ani->getBool("Runing"));
  EXPECT_EQ(ani->currentState(), "Run");

  // The turn marker at 3.5 ends a pursuit without UseChase; a chaser runs on.
  game.seconds(1.2f);
  // In the 1.2 s before this a chaser at 7 or more has long run past the marker at 3.5, while a
  // grunt without UseChase reaches it at 5 a second and gives up the pursuit there.
  if (c.passesTurnMarkers) {
    EXPECT_GT(enemy->position().x, 4.5f);
    EXPECT_TRUE(health->Trase);
  } else {
    EXPECT_LT(enemy->position().x, 4.f);
    EXPECT_FALSE(health->Trase);
    EXPECT_FALSE(ani->getBool("Runing"));
  }
}

// Without UseChase the pursuit keeps the walking pace of exactly 5; with it the pace may lie
// anywhere from 7 to 7.5, so a range is checked.
INSTANTIATE_TEST_SUITE_P(Grunt, GruntChase,
                         ::testing::Values(ChaseCase{false, 5, 5, false}, ChaseCase{true, 7, 7.5f, true}),
                         [](const auto& info) { return info.param.useChase ? "WithUseChase" : "WithoutUseChase"; });

TEST_F(Brawlers, AChaserTurnsBackAtAChaseEndMarkerAndPassesTurnMarkersUntilReArmed) {
  start(9);
  spawn("Grunt", 0);
  auto* grunt = enemy->getComponent<Enmity1>();
  grunt->UseChase = true;
  // Placed at 3, before the grunt's own turn marker at 3.5, so that it is this marker that ends
  // the chase. The re-arming one at -5 lies beyond the other turn marker, which must therefore be
  // passed on the way back.
  game.marker("EndPos marker", "EndPos", {3, 0.6f}, {0.2f, 1.2f});
  game.marker("RestartPos marker", "RestartPos", {-5, 0.6f}, {0.2f, 1.2f});
  game.frames(5);
  EXPECT_NEAR(vx(), -7, 1e-3) << "a chaser sets off at -7 whatever it faces";

  health->MinusHealth({.damage = 10});
  // It was running at -7 before the hit, so a pace above 6.9 can only be the run to the right,
  // toward her.
  ASSERT_GT(game.until([&] { return vx() > 6.9f; }, 1), 0) << "after the flinch it runs at the player";
  ASSERT_GT(game.until([&] { return grunt->Delay_direction; }, 2), 0) << "the chase-end marker";
  EXPECT_NEAR(enemy->position().x, 3, 0.4f);
  EXPECT_FALSE(health->Trase);
  EXPECT_FALSE(ani->getBool("Runing"));
  EXPECT_EQ(enemy->localScale().x, 1) << "turned back";
  game.frames(2);
  EXPECT_NEAR(vx(), -5, 1e-3);

  // Back past its turn marker at -3.5 without a stop, re-armed at -5.
  ASSERT_GT(game.until([&] { return !grunt->Delay_direction; }, 3), 0);
  EXPECT_NEAR(enemy->position().x, -5, 0.4f);
  EXPECT_FALSE(grunt->dldb);
}

TEST_F(Brawlers, MarkersBeyondAWallOrPastALedgeComeBackToOpenGround) {
  start(-30);
  GameObject* wall = game.world.createObject("wall");
  wall->setTag("Ground");
  wall->setLayer(Layers::index("Ground-FX"));
  // On this layer, and not on Ground as the planks in the next test, so that both kinds of ground
  // are shown to hold a marker back.
  wall->setPosition({-3, 1.5f});
  wall->addComponent<BoxCollider>()->setSize({0.5f, 3});
  game.spawn("Grunt", {0, 0.02f});  // markers at -3.5 and 3.5
  game.spawn("Grunt", {6, 3.62f});  // on the ledge from 5 to 7
  // The markers are moved after the spawn, so they are read once the grunts have had frames to
  // run.
  game.frames(2);
  std::vector<float> left, right;
  for (GameObject* o : game.world.allObjects())
    if (o->name() == "Turn Left") left.push_back(o->position().x);
    else if (o->name() == "Turn Right") right.push_back(o->position().x);
  ASSERT_EQ(left.size(), 2u);
  // Sorting makes the order of the world's objects irrelevant: the grunt on the floor has the
  // smaller x on both sides, so index 0 is its marker and index 1 that of the grunt on the ledge.
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  EXPECT_NEAR(left[0], -2.1f, 0.15f) << "before the wall, not inside it";
  EXPECT_NEAR(right[0], 3.5f, 1e-3) << "open ground: where the template puts it";
  EXPECT_NEAR(left[1], 5.6f, 0.15f) << "before the ledge's left edge";
  EXPECT_NEAR(right[1], 6.4f, 0.15f) << "before the ledge's right edge";

  // Long enough for the grunts to walk to their markers and turn, so the checks below see them
  // after real patrols and not just at their start.
  game.seconds(4);
  for (GameObject* o : game.world.findAllWithTag("Enmitys")) {
    EXPECT_GT(o->position().x, -2.75f) << "never presses into the wall";
    // Height tells the two apart: above 1 it can only be the grunt that started on the ledge.
    if (o->position().y > 1) { EXPECT_NEAR(o->position().y, 3.6f, 0.05f) << "stays on its ledge"; }
  }
}

TEST_F(Brawlers, APlankAtHeadHeightStopsATallPatrolButNotASlimeThatFitsUnderIt) {
  start(-30);
  // A plank from y 1 to 2 to the right of each: over a slime's head, at a grunt's chest.
  for (float x : {4.f, 24.f}) {
    GameObject* plank = game.world.createObject("plank");
    plank->setTag("Ground");
    plank->setLayer(Layers::index("Ground"));
    // With a width of 4 the planks begin at x 2 and 22. The grunt's marker has to stop short of
    // the first, while the slime's, 2.5 from its start at 20, lies under the second.
    plank->setPosition({x, 1.5f});
    plank->addComponent<BoxCollider>()->setSize({4, 1});
  }
  game.spawn("Grunt", {0, 0.02f});
  game.spawn("Slime", {20, 0.02f});
  game.frames(2);
  std::vector<float> right;
  for (GameObject* o : game.world.allObjects())
    if (o->name() == "Turn Right") right.push_back(o->position().x);
  ASSERT_EQ(right.size(), 2u);
  std::sort(right.begin(), right.end());
  EXPECT_NEAR(right[0], 1.4f, 0.15f) << "the grunt turns before the plank";
  EXPECT_NEAR(right[1], 22.5f, 1e-3) << "the slime walks on under it";
}

TEST_F(Brawlers, TheBrawlerPatrolsOutsideItsZoneAndFollowsThePlayerInsideIt) {
  start(-20);
  spawn("Brute", 0);
  auto* b = enemy->getComponent<Enmity4>();
  game.frames(10);
  EXPECT_FALSE(b->chase);
  // The brute's scale reads the other way round from the grunt's: 1 faces right here and left
  // there.
  EXPECT_NEAR(vx(), b->Speed, 1e-3) << "faces right at scale 1 and sets off at its editor speed";
  ASSERT_GT(game.until([&] { return vx() < 0; }, 2), 0) << "the turn marker turns it at once";
  EXPECT_NEAR(enemy->position().x, 3.5f, 0.35f);
  EXPECT_EQ(enemy->localScale().x, -1);
  EXPECT_NEAR(vx(), -b->RDSpeed, 1e-3) << "then walks at its own pace";

  // In the zone (x -8 to 8), on the far side: it turns to the player and walks to it.
  game.putPlayer({6.5f, 0.05f});
  game.frames(3);
  EXPECT_TRUE(b->chase);
  EXPECT_EQ(enemy->localScale().x, 1);
  EXPECT_NEAR(vx(), b->RDSpeed, 1e-3);

  // A player in the air, not running, is waited for where it faces.
  game.putPlayer({-5, 6});
  game.frames(3);
  EXPECT_TRUE(b->chase);
  EXPECT_EQ(vx(), 0);
  EXPECT_EQ(enemy->localScale().x, 1) << "it does not turn to a player in the air";

  // Out of the zone again: no more pursuit.
  game.putPlayer({-20, 0.05f});
  game.frames(5);
  EXPECT_FALSE(b->chase);
}

TEST_F(Brawlers, ABlastThatHitsIsFollowedByAChargeAndOneThatMissesIsNot) {
  for (bool onTheLedge : {false, true}) {
    SCOPED_TRACE(onTheLedge ? "the player above the blast's line" : "the player on the ground");
    // Each round loads a fresh arena, so health and the cycle start anew. At x 6 she can be lifted
    // onto the ledge, whose top is at 3.6.
    start(onTheLedge ? 6 : 7);
    if (onTheLedge) game.putPlayer({6, 3.65f});
    spawn("Brute", 0);
    auto* b = enemy->getComponent<Enmity4>();
    b->MinSpeed = b->MaxSpeed = 0;  // it stands where it is, so only the cycle moves it
    game.frames(3);
    ASSERT_TRUE(b->chase);
    // useSpeed going false marks the stand before the blast. The limit is 1.3 and not 1.5, since
    // the frames run above already used up part of the wait.
    ASSERT_GT(game.until([&] { return !b->useSpeed; }, 2), 1.3f) << "the cycle waits 1.5 s, then stands to blast";
    EXPECT_EQ(ani->getInt("Attacks"), 1);
    game.frames(30);
    EXPECT_EQ(ani->currentState(), "Blast");
    EXPECT_TRUE(game.world.find("BruteBlast(Clone)"));
    EXPECT_TRUE(game.played("brute_blast"));
    if (!onTheLedge) {
      // Nova's body and trigger area both lie on the line: 30 for each.
      EXPECT_EQ(game.playerHealth(), 1000 - 2 * 30);
      // Set by the blast having hit, this is what lets the charge follow; the other round checks
      // that it stays false after a miss.
      EXPECT_TRUE(b->jobAttack3);
      ASSERT_GT(game.until([&] { return b->useSpeed; }, 1.2f), 0);
      game.frames(1);
      EXPECT_NEAR(vx(), 25, 1e-3) << "the charge";
      EXPECT_EQ(ani->currentState(), "Charge");
      game.seconds(0.7f);
      EXPECT_EQ(b->DefSpeed, b->RDSpeed) << "the charge lasts 0.6 s";
      // An upper limit only, since she may lose more than one blow's worth while the brute is on
      // her.
      EXPECT_LE(game.playerHealth(), 1000 - 2 * 30 - 40) << "the charge's hit costs 40";
    } else {
      EXPECT_EQ(game.playerHealth(), 1000);
      EXPECT_FALSE(b->jobAttack3);
      ASSERT_GT(game.until([&] { return b->useSpeed; }, 1.2f), 0);
      // Every one of 40 frames is checked, about 0.67 s, so a charge of 0.6 s could not slip by
      // between two looks.
      for (int f = 0; f < 40; ++f, game.frames(1)) EXPECT_LT(std::abs(vx()), 0.1f) << "no charge";
    }
  }
}

TEST_F(Brawlers, AChargeThatLosesThePlayerFallsBackToTheBrawlersPace) {
  start(7);
  spawn("Brute", 0);
  auto* b = enemy->getComponent<Enmity4>();
  // Equal limits leave no room for chance, so the pace to fall back to is known to be 2.
  b->MinSpeed = b->MaxSpeed = 2;
  game.frames(3);
  // Both flags are needed: jobAttack3 is already up while the brute still stands after its blast,
  // and useSpeed shows that it moves again.
  ASSERT_GT(game.until([&] { return b->jobAttack3 && b->useSpeed; }, 3), 0) << "a blast that hit, then the charge";
  game.frames(2);
  ASSERT_GT(vx(), 20);
  game.putPlayer({-30, 0.05f});  // out of the zone at once
  game.frames(2);
  EXPECT_FALSE(b->chase);
  EXPECT_NEAR(vx(), 2, 1e-3) << "not on at 25 until some marker turns it";
}

TEST_F(Brawlers, ABrawlerThatCrossesItsEndMarkerInItsFirstWaitBlastsAgainLater) {
  start(7);
  spawn("Brute", 0);
  auto* b = enemy->getComponent<Enmity4>();
  b->MinSpeed = b->MaxSpeed = 0;
  // Half a second, well inside the first wait of 1.5 s.
  game.frames(30);
  ASSERT_TRUE(b->chase);
  ASSERT_TRUE(b->checkCl) << "in the cycle's first wait";
  // Put right on the brute, so that it touches the marker without having to walk. It is destroyed
  // two frames later, lest it disturb the new cycle as well.
  GameObject& end = game.marker("end", "EndPos", enemy->position(), {1, 2});
  game.frames(2);
  game.world.destroy(&end);
  game.frames(2);
  // What remained of the old wait was about 0.9 s, so more than 1.3 s shows that the cycle began
  // again from the start.
  EXPECT_GT(game.until([&] { return !b->useSpeed; }, 2), 1.3f) << "a new cycle, and its blast";
}

TEST_F(Brawlers, TheGruntPunchesOnlyInFront) {
  // At scale 1 its front is to the left; its probe reaches 0.65 behind its centre.
  struct Case {
    float playerX;
    bool punches;
  } cases[] = {{-1.6f, true}, {0.3f, false}, {0.9f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerX);
    // Loaded again for each place, so she begins with full health and a loss can only come from
    // this grunt. The two places on the right are behind it, and 0.3 is well within the reach of
    // its probe there.
    start(c.playerX);
    spawn("Grunt", 0);
    EXPECT_EQ(game.until([&] { return game.playerHealth() < 1000; }, 1) > 0, c.punches);
  }
}

TEST_F(Brawlers, TheBrawlerPunchesAtItsFistButNotAFallenPlayer) {
  start(1.4f);
  spawn("Brute", 0);
  ASSERT_GT(game.until([&] { return ani->getInt("Attacks") == 2; }, 1), 0);
  EXPECT_EQ(vx(), 0);
  ASSERT_GT(game.until([&] { return game.playerHealth() < 1000; }, 1), 0);
  EXPECT_EQ(game.playerHealth(), 1000 - 2 * 5) << "a punch costs 5 for each of Nova's two colliders";
  // The fist may still be touching her after the blow, so a little more time is given in which a
  // second cost would show.
  game.seconds(0.2f);
  EXPECT_EQ(game.playerHealth(), 1000 - 2 * 5) << "one punch, one cost";

  game.player().getComponent<HealthManager>()->currentHealth = 0;
  // Attacks would still hold 2 from the punch just seen. Cleared, it can be 2 again only if the
  // brute decides on a new punch.
  ani->setInt("Attacks", 0);
  game.frames(2);
  EXPECT_NE(ani->getInt("Attacks"), 2) << "no punch at a player with no health left";
}

}  // namespace
}  // namespace wf::test
