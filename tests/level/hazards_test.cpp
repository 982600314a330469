// The hazards from their templates: the laser gate's blinking, burning and
// safe beam, the fire vent's cycle, the moving rocks, the blinking bridge,
// the closing ground and the pitchfork.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/EnemysHealth.h"
#include "src/level/BridgeFlicker.h"
#include "src/level/Laze.h"
#include "src/level/LockGround.h"
#include "src/level/Pitchfork.h"
#include "src/level/RockWalk.h"
#include "src/level/WaterFire.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Spawns each hazard from its template into an arena and checks its timing, its damage and its
// effect on the player over simulated frames. start() has to run first in a test, since it loads
// the scene and sets the health pointer that lost() reads. The laser and vent fixtures add a
// helper that calls start(), spawns the hazard and keeps its component for the test to watch.
// Tests then teleport her into reach with putPlayer and wait with game.until, whose elapsed time
// is checked against bounds, so one line proves both that a state came and when.
class Hazards : public ::testing::Test {
 protected:
  // Nova at `playerX`, held where she stands (knock-backs move her not).
  void start(float playerX, ArenaScene scene = {}) {
    // Overrides whatever player position the caller's scene carries, so a custom scene only needs
    // to supply its extra objects.
    scene.player = Vec2{playerX, 0.05f};
    game.load(scene);
    game.frames(28);
    hm = game.player().getComponent<HealthManager>();
    // Total and current are raised together, so that lost() can measure from a fixed 100000: one
    // hit of 150 leaves 99850 and reads as 150.
    hm->totalHealth = hm->currentHealth = 100000;  // she outlives every test
    // Only x and rotation are frozen, so she can still move vertically. The ferry test replaces
    // these constraints, because a frozen x would keep her from being carried.
    game.player().getComponent<Body>()->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
  }
  // Cumulative since start(): a second hit of 150 makes it 300. A test that wants one hit alone
  // has to compare with an earlier reading.
  int lost() const { return 100000 - hm->currentHealth; }

  Arena game;
  HealthManager* hm = nullptr;
};

// ------------------------------------------------------------------ lasers

class Lasers : public Hazards {
 protected:
  // The gate's beams stand at x 0, 1.6 and 3.2.
  void gate(float playerX) {
    // Callers pass -6, well left of the first beam at x 0, so she is out of the gate until a test
    // moves her in.
    start(playerX);
    GameObject& g = game.spawn("LaserGate", {0, 0});
    // The component sits on the template's child "Laze", not on the spawned root.
    set = g.findChild("Laze")->getComponent<Laze>();
    game.frames(1);
  }
  // Runs until the set burns, and then holds the safe beam where the test wants it.
  void untilBurning() { ASSERT_GT(game.until([&] { return set->IsTakeDamage; }, 6), 0); }

  // Null until gate() or the test itself sets it, and untilBurning() dereferences it, so the gate
  // has to be spawned first.
  Laze* set = nullptr;
};

// The beam is sampled once a frame and only changes are recorded. It starts hidden, so the seven
// entries are four appearances with three disappearances between them.
TEST_F(Lasers, TheyBlinkSevenTimesAsAWarningThenBurnTwoSecondsWithOneBeamGreen) {
  gate(-6);
  GameObject* beam = set->Lazes[0].get();
  std::vector<bool> shown;
  bool was = beam->activeSelf();
  // 2.2 s is 132 frames. Burning is forbidden in frames 0 to 122, which leaves the last nine for
  // the warning to end and the burn to begin.
  for (int f = 0; f < int(2.2f * 60); ++f) {
    game.frames(1);
    // The assignment inside push_back records the new state and makes it the one that the next
    // frame is compared with.
    if (beam->activeSelf() != was) shown.push_back(was = beam->activeSelf());
    EXPECT_FALSE(set->IsTakeDamage && f < int(2.05f * 60)) << "no burning during the warning, frame " << f;
  }
  EXPECT_THAT(shown, ::testing::ElementsAre(true, false, true, false, true, false, true)) << "seven blinks, shown last";
  EXPECT_TRUE(set->IsTakeDamage);
  for (size_t i = 0; i < set->Sprites.size(); ++i) {
    const Color c = set->Sprites[i]->color;
    if (int(i) == set->Index) {
      EXPECT_TRUE(c.r == 0 && c.g == 1 && c.b == 0) << "the safe beam is green";
    } else {
      EXPECT_TRUE(c.r == 1 && c.g == 0 && c.b == 0) << "a burning beam is red";
    }
  }
  EXPECT_TRUE(game.played("laser_charge"));
  EXPECT_TRUE(game.played("laser_burn"));
  // The loop above may have run up to 8 frames, about 0.13 s, into the burn. A two-second burn
  // then has about 1.87 s left, which is why the lower bound is 1.8 and not 2.
  EXPECT_GT(game.until([&] { return !set->IsTakeDamage; }, 2.2f), 1.8f) << "it burns for two seconds";
}

TEST_F(Lasers, InTheSafeBeamNothingHurtsAndInTwoBurningBeams150LandsOncePerHalfSecond) {
  gate(-6);
  untilBurning();
  // Overwritten once the burn has begun, so the test does not depend on which beam the set had
  // chosen.
  set->Index = 0;  // the first beam is the safe one now
  game.putPlayer({0, 0.05f});
  // A full second covers two of the half-second damage intervals, so a beam that hurt would have
  // shown it by now.
  game.seconds(1);
  EXPECT_TRUE(set->Scripts[0]->IsTrigger);
  EXPECT_EQ(lost(), 0) << "the safe beam";
  // Two burning beams at once: the third made as wide as the gap to the second.
  game.putPlayer({2.4f, 0.05f});
  // At x 2.4 she stands 0.8 from both the beam at 1.6 and the one at 3.2, so both are widened to
  // reach her. Their height is kept.
  set->Lazes[1]->setLocalScale({6, set->Lazes[1]->localScale().y});
  set->Lazes[2]->setLocalScale({6, set->Lazes[2]->localScale().y});
  game.frames(3);
  // Without this check a single hit of 150 could simply mean that she touched only one beam.
  EXPECT_TRUE(set->Scripts[1]->IsTrigger && set->Scripts[2]->IsTrigger);
  const int first = lost();
  EXPECT_EQ(first, 150);
  // Slightly more than one interval, so exactly one further hit fits. With the second and the
  // three frames before, about 1.6 s have passed, still inside the two-second burn.
  game.seconds(0.55f);
  EXPECT_EQ(lost(), 300) << "the next after half a second, one for both beams";
}

// Does not use gate(), because that runs a frame with all three beams in place, and here two of
// them have to be gone before the set's first frame.
TEST_F(Lasers, ASetOfOneBeamNeverBurnsAnybody) {
  start(-6);
  GameObject& g = game.spawn("LaserGate", {0, 0});
  GameObject* beams = g.findChild("Laze");
  // Both children are looked up before the loop body runs. Fetching them one by one would go
  // wrong, since detaching child 1 shifts the index of the next.
  for (GameObject* extra : {beams->child(1), beams->child(2)}) {
    // Detaching takes the beam out of the set's children at once, whenever the destruction itself
    // takes effect.
    extra->setParent(nullptr);
    game.world.destroy(extra);
  }
  game.frames(1);
  set = beams->getComponent<Laze>();
  ASSERT_EQ(set->Lazes.size(), 1u);
  game.putPlayer({0, 0.05f});
  untilBurning();
  game.seconds(0.5f);
  EXPECT_EQ(set->Index, 0) << "its only beam is the safe one";
  EXPECT_TRUE(set->Scripts[0]->IsTrigger) << "she stands in it while it burns";
  game.seconds(8);
  EXPECT_EQ(lost(), 0);
}

TEST_F(Lasers, ASetSwitchedOffAndOnStartsItsWarningAgain) {
  gate(-6);
  untilBurning();
  set->gameObject().setActive(false);
  // No frame runs in between, so switching the object off has to clear the flag by itself.
  EXPECT_FALSE(set->IsTakeDamage);
  set->gameObject().setActive(true);
  // Shorter than the warning of just over 2 s, so a burn seen here would be the old one resumed.
  // The wait below extends the total to 3 s, enough for the new warning to finish.
  game.seconds(1.5f);
  EXPECT_FALSE(set->IsTakeDamage) << "a fresh warning first";
  EXPECT_GT(game.until([&] { return set->IsTakeDamage; }, 1.5f), 0);
}

// ------------------------------------------------------------------ the fire vent

class Vent : public Hazards {
 protected:
  void vent(float playerX) {
    start(playerX);
    GameObject& v = game.spawn("FireVent", {0, 0});
    jet = v.getComponent<WaterFire>();
    // Set before the first frame, so that the first round already runs on these times. The tests
    // below rely on the jet being shown for about one second.
    jet->ThoiGianHien = {1, 1};
    game.frames(1);
  }
  WaterFire* jet = nullptr;
};

TEST_F(Vent, ShowsAndHidesOnItsCycleAndHissesBeforeItComesBack) {
  vent(-6);
  EXPECT_TRUE(jet->IsSR);
  ASSERT_GT(game.until([&] { return !jet->IsSR; }, 1.2f), 0.9f);
  for (const Ref<SpriteRenderer>& s : jet->listSR) EXPECT_FALSE(s->enabled());
  // played() looks at everything started so far, so this check is what makes the next wait mean a
  // hiss that came after the jet was hidden.
  EXPECT_FALSE(game.played("jet_hiss"));
  ASSERT_GT(game.until([&] { return game.played("jet_hiss"); }, 1), 0.3f) << "the hiss comes within the hidden time";
  EXPECT_FALSE(jet->IsSR) << "before the jet";
  EXPECT_EQ(jet->gameObject().getComponent<Animator>()->currentState(), "Warn");
  ASSERT_GT(game.until([&] { return jet->IsSR; }, 1), 0);
  for (const Ref<SpriteRenderer>& s : jet->listSR) EXPECT_TRUE(s->enabled());
  EXPECT_TRUE(game.played("jet_roar"));
}

TEST_F(Vent, EnteringAHiddenJetHurtsOnlyOnceItShowsThen10EveryTenthOfASecond) {
  vent(-6);
  // She is moved in only after the jet has gone, so that she enters while it is hidden.
  ASSERT_GT(game.until([&] { return !jet->IsSR; }, 1.2f), 0);
  game.putPlayer({0, 0.05f});
  game.frames(3);
  // Her presence is noted even while the jet is hidden, which lets it hurt her later without her
  // entering again.
  EXPECT_TRUE(jet->IsPlayer);
  ASSERT_GT(game.until([&] { return jet->IsSR; }, 1.2f), 0);
  // until() stops in the frame the jet shows, so this reads the damage before the first hit is
  // due.
  EXPECT_EQ(lost(), 0) << "hidden, it never hurt";
  game.seconds(0.5f);
  EXPECT_EQ(lost() % 10, 0);
  // Half a second at a hit every tenth is 5 hits. The tolerance accepts 40 to 60 lost, as the
  // first and last hit may fall on either side of the window.
  EXPECT_NEAR(lost() / 10, 5, 1);
}

TEST_F(Vent, AFighterWithNoHealthLeftTakesNoMoreHits) {
  vent(-6);
  hm->lockHealth = true;
  hm->currentHealth = 0;
  // Health already at 0 cannot show whether a hit landed, so the test counts the spawned hit
  // effects instead.
  const int effects = game.count(hm->minusHealth.name + "(Clone)");
  game.putPlayer({0, 0.05f});
  game.seconds(0.6f);
  // Proves that she stood in a visible jet. Otherwise an unchanged count would pass without
  // testing anything.
  EXPECT_TRUE(jet->IsSR && jet->IsPlayer);
  EXPECT_EQ(game.count(hm->minusHealth.name + "(Clone)"), effects);
}

// ------------------------------------------------------------------ rocks

TEST_F(Hazards, AVerticalRockShuttlesBetweenItsMarkersAndWithoutTopBottomStaysStill) {
  start(-10);
  GameObject& lift = game.spawn("RockLift", {0, 0});
  GameObject* rock = lift.findChild("rock");
  const float y0 = rock->position().y;
  // Both extremes start at the rock's own height and widen each frame, so six seconds of travel
  // end up as one low and one high point.
  float low = y0, high = y0;
  for (int f = 0; f < 6 * 60; ++f) {
    game.frames(1);
    low = std::min(low, rock->position().y);
    high = std::max(high, rock->position().y);
  }
  EXPECT_GT(high, 3.3f) << "up towards the top marker";
  EXPECT_LT(high, 4.0f) << "and turned within its reach";
  EXPECT_LT(low, 1.0f);
  EXPECT_GT(low, 0.5f);
  GameObject& still = game.spawn("RockLift", {8, 0});
  GameObject* other = still.findChild("rock");
  // Cleared before this rock's first frame, so it never starts moving and should keep its spawn
  // height of 1.5.
  other->getComponent<RockWalk>()->TopBottom = false;
  game.seconds(2);
  EXPECT_NEAR(other->position().y, 1.5f, 1e-3f) << "no TopBottom: it stays";
  EXPECT_NEAR(other->getComponent<Body>()->velocity().y, 0, 1e-4f);
}

TEST_F(Hazards, TheFerrySwingsAlongItsPathAndCarriesHerWhileSheStandsOnIt) {
  start(-20);
  // Remembered because riding changes her parent, and leaving has to restore this one rather than
  // leave her without any.
  GameObject* home = game.player().parent();
  GameObject& ferry = game.spawn("RockFerry", {12, -2.48f});
  game.player().getComponent<Body>()->setConstraints(Constraints::FreezeRotation);
  // Start values far outside the path, so the first frame replaces both.
  float left = 100, right = -100;
  for (int f = 0; f < 8 * 60; ++f) {
    game.frames(1);
    left = std::min(left, ferry.position().x);
    right = std::max(right, ferry.position().x);
    EXPECT_NEAR(ferry.position().y, -2.48f, 1e-3f);
  }
  // The path is not centred on the spawn point: from x 12 it reaches 2.8 to the left and 8.75 to
  // the right.
  EXPECT_NEAR(left, 9.2f, 0.15f);
  EXPECT_NEAR(right, 20.75f, 0.15f);
  game.putPlayer({ferry.position().x, -1.9f});
  ASSERT_GT(game.until([&] { return game.player().parent() == &ferry; }, 1), 0) << "she rides it";
  // Measured once she is riding. Her distance from the ferry should then stay nearly constant
  // while both move.
  const float offset = game.player().position().x - ferry.position().x;
  game.seconds(1);
  EXPECT_NEAR(game.player().position().x - ferry.position().x, offset, 0.2f) << "it carries her along";
  game.putPlayer({-20, 0.05f});
  game.frames(3);
  EXPECT_EQ(game.player().parent(), home) << "off it, she goes her own way, back under her fighter";
}

// ------------------------------------------------------------------ the blinking bridge

TEST_F(Hazards, TheBridgeFadesGoesAndComesBackAndAPlankWithoutAColliderBlinksOnlyItsSprite) {
  start(-10);
  GameObject& bridge = game.spawn("FlickerBridge", {0, 1});
  auto* flicker = bridge.getComponent<BridgeFlicker>();
  // With these times the bridge should start to fade after more than 0.5 s, lose its collider
  // within another 0.6 s and return 0.4 to 0.7 s later, which are the windows checked below.
  flicker->timeFlicker = 1;
  flicker->timeDelay = 0.5f;
  // A plank of look alone, and a look under it that is not its own.
  GameObject& bare = *game.world.createObject("bare plank");
  auto* bareSprite = bare.addComponent<SpriteRenderer>();
  bareSprite->sprite = Sprite::named("hazards/Plank");
  GameObject& underBare = *game.world.createObject("under");
  auto* underSprite = underBare.addComponent<SpriteRenderer>();
  underBare.setParent(&bare);
  // Attached before the first frames run, so the bridge has it from the start. It joins after the
  // template's planks, so child 0 is still one of those.
  bare.setParent(&bridge);
  game.frames(2);
  GameObject* plank = bridge.child(0);
  auto* box = plank->getComponent<BoxCollider>();
  // A template plank keeps its sprite on a child, while the bare plank carries its own. The test
  // covers both arrangements.
  auto* look = plank->child(0)->getComponent<SpriteRenderer>();
  ASSERT_TRUE(box && look);
  ASSERT_GT(game.until([&] { return look->color.a < 1; }, 1.1f), 0.5f) << "it fades before it goes";
  // A fading plank still carries her; it stops being solid only when it vanishes.
  EXPECT_TRUE(box->enabled());
  ASSERT_GT(game.until([&] { return !box->enabled(); }, 0.6f), 0);
  EXPECT_FALSE(look->enabled());
  EXPECT_FALSE(bareSprite->enabled()) << "the bare plank's own sprite goes";
  EXPECT_TRUE(underSprite->enabled()) << "and nothing under it";
  EXPECT_TRUE(game.played("bridge_vanish"));
  ASSERT_GT(game.until([&] { return box->enabled(); }, 0.7f), 0.4f);
  EXPECT_TRUE(look->enabled());
  // The fade lowered the alpha, so enabling the sprite again is not enough: it has to be opaque
  // too.
  EXPECT_EQ(look->color.a, 1);
  EXPECT_TRUE(bareSprite->enabled());
}

// ------------------------------------------------------------------ the closing ground

TEST_F(Hazards, TheClosingGroundShutsTheWallsOnTheFirstTouchAndWakesTheDragonOnTheNext) {
  ArenaScene scene;
  // Part of the loaded scene, so the dragon exists before the ground is spawned, and at x 30 it is
  // clear of the places she visits.
  scene.add(R"({"name": "Red Dragon", "position": [30, 0], "components": [{"type": "Animator", "controller": "test/red_dragon"}]})");
  start(-10, scene);
  GameObject& lock = game.spawn("LockGround", {0, 0});
  auto* lg = lock.getComponent<LockGround>();
  // The order matters: box 0 takes the first touch at x 0, box 1 the second at x 8. Each is
  // switched off once used.
  auto boxes = lock.getComponents<BoxCollider>();
  GameObject* dragon = game.find("Red Dragon");
  const std::string asleep = dragon->getComponent<Animator>()->currentState();
  for (GameObject* wall : lock.children()) EXPECT_FALSE(wall->activeSelf());
  game.putPlayer({0, 0.05f});
  game.frames(3);
  EXPECT_TRUE(lg->IsLock);
  EXPECT_FALSE(boxes[0]->enabled());
  EXPECT_TRUE(boxes[1]->enabled());
  for (GameObject* wall : lock.children()) EXPECT_TRUE(wall->activeSelf()) << "the walls close";
  EXPECT_TRUE(game.played("walls_slam"));
  // The first touch only closes the walls; the dragon must still be in the state it had at the
  // start.
  EXPECT_EQ(dragon->getComponent<Animator>()->currentState(), asleep);
  game.putPlayer({8, 0.05f});
  game.frames(3);
  EXPECT_FALSE(boxes[1]->enabled());
  EXPECT_EQ(dragon->getComponent<Animator>()->currentState(), "Idlea") << "the dragon wakes";
}

TEST_F(Hazards, WithoutTheDragonTheSecondTouchDoesNothing) {
  start(-10);
  GameObject& lock = game.spawn("LockGround", {0, 0});
  lock.getComponent<LockGround>()->UseDragon = false;
  game.putPlayer({0, 0.05f});
  game.frames(3);
  game.putPlayer({8, 0.05f});
  game.frames(3);
  // A used box is switched off, so one still enabled after she stood in it shows that the touch
  // was ignored.
  EXPECT_TRUE(lock.getComponents<BoxCollider>()[1]->enabled());
}

// ------------------------------------------------------------------ pitchforks

TEST_F(Hazards, APitchforksDeathKillsItsBossOrRevealsItsObject) {
  start(-10);
  GameObject& boss = game.spawn("Pitchfork", {12, 0});  // an enemy with its health stands for the boss
  // Without its Pitchfork component the object is only something with health, so its death sets
  // off no fork behaviour of its own.
  game.world.destroy(boss.getComponent<Pitchfork>());
  GameObject& linked = game.spawn("Pitchfork", {0, 0});
  GameObject& revealing = game.spawn("Pitchfork", {4, 0});
  GameObject& secret = game.marker("secret", "Default", {8, 1}, {1, 1});
  secret.setActive(false);
  auto* bossHealth = boss.getComponent<EnemysHealth>();
  linked.getComponent<Pitchfork>()->IsBoss = true;
  linked.getComponent<Pitchfork>()->Health = bossHealth;
  revealing.getComponent<Pitchfork>()->obj = &secret;
  game.frames(2);
  auto kill = [](GameObject& fork) {
    auto* h = fork.getComponent<EnemysHealth>();
    // Damage equal to the total health kills in one hit, whatever the template's health is.
    h->ChangedHealth(Hit{.damage = h->TotalHealth});
  };
  kill(linked);
  game.frames(1);
  EXPECT_TRUE(bossHealth->IsDead) << "its boss dies with it";
  EXPECT_EQ(bossHealth->CurrentHealth, 0);
  EXPECT_TRUE(game.played("fork_shatter"));
  // Checked before the second fork is killed, because that one does reveal the object.
  EXPECT_FALSE(secret.activeSelf()) << "a boss's fork reveals nothing";
  kill(revealing);
  game.frames(1);
  EXPECT_TRUE(secret.activeSelf()) << "the other shows what it hid";
  EXPECT_TRUE(revealing.getComponent<Pitchfork>()->IsDead);
}

}  // namespace
}  // namespace wf::test
