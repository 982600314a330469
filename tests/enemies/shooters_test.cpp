// The shooters from their templates: the auto-gunner and its slug and beam,
// and the patrol shooter, whose line hurts where its bullet is only seen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Template.h"
#include "src/enemies/Bullets.h"
#include "src/enemies/EnemyAuto.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/Enmity7.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Shots are first tested alone, placed by shoot with a damage of the test's choosing, and then as
// the gunner and the patrol shooter fire them. The tests load the arena through start, which finds
// Nova's HealthManager, and read harm as the drop from her 1000 health. Whether she is held
// matters: held, she stays in a burst or on a line, while free she can be knocked away. Gunner and
// PatrolShooter add a spawner and keep their enemy in a Ref, so that its removal can be seen. The
// last group needs no arena and checks that bad field values stop a scene from loading.
class Shooters : public ::testing::Test {
 protected:
  // Nova at `playerX`, held where she stands (knock-backs move her not) when `held`.
  void start(float playerX, bool held = false) {
    game.load(ArenaScene{.player = Vec2{playerX, 0.05f}});
    game.frames(28);
    hm = game.player().getComponent<HealthManager>();
    if (held) game.player().getComponent<Body>()->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
  }
  // A shot from its template, flying or growing this way, as a gunner leaves it.
  GameObject& shoot(const std::string& name, Vec2 at, float side, int damage) {
    GameObject& shot = game.spawn(name, at, side);
    // The component may sit on a child, so the whole shot is searched. Damage is set before a
    // frame has run and so before the shot can touch her.
    for (Bullets* b : shot.getComponentsInChildren<Bullets>()) b->Damage = damage;
    return shot;
  }
  // Tells a blow from a mere touch by the effects now in the scene, which works even when her
  // health cannot show it.
  int hitEffects() { return game.count(hm->minusHealth.name + "(Clone)"); }

  Arena game;
  HealthManager* hm = nullptr;
};

struct BurstCase {
  const char* name;
  bool stepsOut;  // she leaves the burst once it has hit her
  int hits;       // the contact, then one a new frame of the burst while she is in it
};

class SlugBurst : public Shooters, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(SlugBurst, HurtsOnContactThenOncePerNewFrameWhileSheStaysInIt) {
  const BurstCase& c = GetParam();
  // She is held only when she is to stay, so that a knock-back cannot carry her out of the burst
  // and cut its hits short.
  start(0, !c.stepsOut);
  Ref<GameObject> slug = &shoot("GunnerSlug", {-2.5f, 1}, 1, 6);
  ASSERT_GT(game.until([&] { return hm->currentHealth < 1000; }, 1), 0) << "it flies into her";
  auto* bullet = slug->getComponent<Bullets>();
  EXPECT_TRUE(bullet->IsPlayer);
  EXPECT_EQ(hm->currentHealth, 994);
  if (c.stepsOut) game.putPlayer({6, 0.05f});
  game.frames(2);
  EXPECT_EQ(slug->getComponent<Animator>()->currentState(), "Explosion");
  EXPECT_NEAR(slug->getComponent<Body>()->velocity().x, 0, 1e-4) << "it stops where it burst";
  // For the case that steps out, this is taken after she has left, so it should hold the contact's
  // 6 and nothing more.
  const int afterContact = hm->currentHealth;
  game.seconds(0.6f);
  EXPECT_FALSE(slug) << "the burst's end removes it";
  // Staying costs 7 hits of 6, so 42, and leaves 958. Stepping out costs the contact alone, 6, and
  // leaves 994.
  EXPECT_EQ(1000 - (c.stepsOut ? afterContact : hm->currentHealth), 6 * c.hits);
  if (c.stepsOut) { EXPECT_EQ(hm->currentHealth, afterContact) << "out of the burst she is hurt no more"; }
  EXPECT_TRUE(game.played("hit"));
}

INSTANTIATE_TEST_SUITE_P(Gunner, SlugBurst,
                         ::testing::Values(BurstCase{"SheStays", false, 1 + 6}, BurstCase{"SheStepsOut", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shooters, ASlugNeverHurtsAFighterWithNoHealthLeft) {
  start(0, true);
  hm->currentHealth = 0;
  const int effects = hitEffects();
  Ref<GameObject> slug = &shoot("GunnerSlug", {-2, 1}, 1, 6);
  // The slug still has to notice her and burst; only the blow is withheld. Without this wait the
  // test would also pass for a slug that never reached her.
  ASSERT_GT(game.until([&] { return slug->getComponent<Bullets>()->IsPlayer; }, 1), 0);
  game.seconds(0.3f);
  EXPECT_EQ(hitEffects(), effects) << "no blow, no hit effect";
}

struct LifeCase {
  const char* name;
  const char* shot;
  float x;            // where it starts, Nova at 0 (far off: a miss)
  bool outlives;      // still there after its TimeDestroy
};

class ShotLife : public Shooters, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(ShotLife, ABeamGoesAtItsTimeEvenOnTheFighterAndABurstingSlugOnlyWhenItsBurstEnds) {
  const LifeCase& c = GetParam();
  start(0, true);
  Ref<GameObject> shot = &shoot(c.shot, {c.x, 1}, 1, 30);
  // This search finds the component on the shot itself, as with the slug, as well as on a child.
  Bullets* b = shot->getComponentInChildren<Bullets>();
  b->TimeDestroy = 0.3f;
  game.seconds(0.25f);
  // Copied now, at 0.25 s, because the shot may be gone at the next check and b would then point
  // to nothing.
  const bool touched = b->IsPlayer;
  game.seconds(0.1f);
  // By now 0.35 s have passed against a TimeDestroy of 0.3. The beam and the slug that missed are
  // gone, while the slug that burst is still playing its burst.
  EXPECT_EQ(bool(shot), c.outlives);
  // Starts left of -5 are the misses, for which no touch is expected.
  if (c.x > -5) { EXPECT_TRUE(touched) << "it reached her before its time"; }
  // At 0.95 s in all, the burst too must have ended and taken its slug with it.
  game.seconds(0.6f);
  EXPECT_FALSE(shot);
}

INSTANTIATE_TEST_SUITE_P(Gunner, ShotLife,
                         ::testing::Values(LifeCase{"BeamThatTouched", "GunnerBeam", -1.5f, false},
                                           LifeCase{"SlugThatMissed", "GunnerSlug", -30, false},
                                           LifeCase{"SlugThatBurst", "GunnerSlug", -1.2f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shooters, TheBeamGrowsFromTheGunWithItsTipOnTheEndAndHurtsOnce) {
  start(4, true);
  Ref<GameObject> beam = &shoot("GunnerBeam", {0, 1}, 1, 30);
  GameObject* body = beam->findChild("Body");
  GameObject* tip = beam->findChild("End");
  game.frames(2);
  // Measured after two frames and again ten frames later, so the check is on growth and not on
  // where the tip starts.
  float x0 = tip->position().x;
  game.frames(10);
  EXPECT_GT(body->localScale().x, 1.5f);
  EXPECT_GT(tip->position().x, x0 + 1.5f) << "the tip rides the end of the body";
  EXPECT_NEAR(tip->position().y, 1, 1e-4);
  ASSERT_GT(game.until([&] { return hm->currentHealth < 1000; }, 1), 0);
  game.seconds(0.3f);
  // 1000 - 30. She is still in the beam for these 0.3 s, and unlike a slug's burst it must not
  // strike again.
  EXPECT_EQ(hm->currentHealth, 970) << "one blow for the beam";
}

// The gunner from its template, Nova in its zone or out of it.
class Gunner : public Shooters {
 protected:
  void spawnGunner(float x, float facing = 1) {
    gunner = &game.spawn("Gunner", {x, 0.02f}, facing);
    ai = gunner->getComponent<EnemyAuto>();
  }
  Ref<GameObject> gunner;
  EnemyAuto* ai = nullptr;
};

TEST_F(Gunner, InItsZoneItFacesTheFighterAndItsSlugsFlyAtHerWithTheGunsDamage) {
  start(-5, true);
  // It starts facing right with Nova at its left, so the -1 expected below can only come from a
  // turn.
  spawnGunner(0);
  game.frames(2);
  EXPECT_TRUE(ai->HandlePlayerPosition());
  ASSERT_GT(game.until([&] { return game.count("GunnerSlug(Clone)") > 0; }, 1), 0);
  EXPECT_EQ(gunner->localScale().x, -1) << "turned to her";
  GameObject* slug = game.named("GunnerSlug(Clone)").front();
  EXPECT_EQ(slug->parent(), game.find("Temp")) << "shots are kept under Temp";
  EXPECT_EQ(slug->localScale().x, -1);
  // Damages[0] belongs to the shot; the close attack uses Damages[1].
  EXPECT_EQ(slug->getComponent<Bullets>()->Damage, ai->Damages[0]);
  EXPECT_LT(slug->position().x, gunner->position().x) << "from the muzzle, in front of it";
  EXPECT_GT(game.until([&] { return hm->currentHealth < 1000; }, 2), 0);
  EXPECT_TRUE(game.played("gunner_shot"));
}

TEST_F(Gunner, OutOfItsZoneItTurnsAtItsMarkersAndFiresAsItGoes) {
  start(-30);
  spawnGunner(0);
  float lo = 0, hi = 0;
  // A shot lives for many frames and is met again in each, so the set counts it once. An address
  // used again by a later shot can only make the count too low, which suits a lower bound.
  std::set<const GameObject*> shots;
  for (int f = 0; f < 60 * 8; ++f) {
    game.frames(1);
    lo = std::min(lo, gunner->position().x);
    hi = std::max(hi, gunner->position().x);
    for (GameObject* s : game.named("GunnerSlug(Clone)")) shots.insert(s);
  }
  EXPECT_LT(lo, -3);
  EXPECT_GT(hi, 3) << "it walked both ways";
  // Together with the checks above, this puts the turning points between 3 and 4.5 units from the
  // start on both sides.
  EXPECT_GT(lo, -4.5f);
  EXPECT_LT(hi, 4.5f) << "turned at its markers";
  EXPECT_GE(shots.size(), 3u) << "fired all along, nobody near";
}

TEST_F(Gunner, WithinReachItStandsAndStrikesWithTheCloseAttack) {
  // Not held, because the knock-back is part of what is checked.
  start(0.7f);
  spawnGunner(0);
  ASSERT_GT(game.until([&] { return ai->CurrentAttack == 2; }, 2), 0);
  EXPECT_NEAR(gunner->getComponent<Body>()->velocity().x, 0, 1e-4);
  // Taken once the close attack has been chosen but before its sound, so the difference is the
  // strike's damage alone.
  const int before = hm->currentHealth;
  ASSERT_GT(game.until([&] { return game.played("gunner_strike"); }, 1), 0);
  // One more frame, so that a blow landing just after the sound is counted.
  game.frames(1);
  EXPECT_EQ(before - hm->currentHealth, ai->Damages[1]) << "the gun butt's blow";
  EXPECT_GT(game.player().position().x, gunner->position().x) << "knocked away from it";
}

TEST_F(Gunner, ItsDeathFreezesItPlaysItsSoundsOnceAndTheDeathRemovesIt) {
  start(-30);
  spawnGunner(0);
  game.frames(5);
  auto* health = gunner->getComponent<EnemysHealth>();
  // Given as a Hit, the damage is positive; the whole total kills in one blow.
  health->ChangedHealth(Hit{.damage = health->TotalHealth});
  game.frames(3);
  EXPECT_EQ(gunner->getComponent<Body>()->constraints(), Constraints::FreezeAll);
  EXPECT_EQ(gunner->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_TRUE(ai->IsPlaySound);
  EXPECT_TRUE(game.played("gunner_death"));
  EXPECT_GT(game.until([&] { return !gunner; }, 2), 0) << "gone once its fall has played";
}

// The patrol shooter.
class PatrolShooter : public Shooters {
 protected:
  void spawnShooter(float x, float facing = 1) {
    shooter = &game.spawn("Shooter", {x, 0.02f}, facing);
    ai = shooter->getComponent<Enmity7>();
  }
  // Reads through shooter, so it may be called only after spawnShooter and while the enemy lives.
  float vx() const { return shooter->getComponent<Body>()->velocity().x; }
  Ref<GameObject> shooter;
  Enmity7* ai = nullptr;
};

TEST_F(PatrolShooter, ItStandsAtATurnMarkerBeforeItTurns) {
  start(-30);
  spawnShooter(0);
  game.frames(3);
  // The walking speed lies between 5 and 7, with a little slack for rounding.
  EXPECT_GE(vx(), 5 - 1e-3);
  EXPECT_LE(vx(), 7 + 1e-3);
  ASSERT_GT(game.until([&] { return vx() == 0; }, 2), 0);
  EXPECT_NEAR(shooter->position().x, 5, 0.4f);
  // Still facing right after 0.6 s and turned after 0.8 s, so the wait at the marker ends between
  // the two.
  game.seconds(0.6f);
  EXPECT_EQ(shooter->localScale().x, 1) << "still waiting";
  game.seconds(0.2f);
  EXPECT_EQ(shooter->localScale().x, -1);
  EXPECT_LT(vx(), -5 + 1e-3) << "walking back";
}

TEST_F(PatrolShooter, ItsLineHurtsEachOfHerCollidersItCrossesThoughTheBulletIsStopped) {
  start(2.8f, true);
  // A wall between them, and the bullet stopped at the muzzle: the line still hurts.
  GameObject* wall = game.world.createObject("wall");
  wall->setTag("Ground");
  wall->setLayer(Layers::named("Ground"));
  wall->setPosition({1.9f, 2});
  wall->addComponent<BoxCollider>()->setSize({0.2f, 1.2f});
  spawnShooter(0);
  const float lineY = shooter->findChild("Right")->position().y;
  // The line is level, so a collider counts when the line's height falls within its bounds. The
  // expected loss follows from this count: two colliders on the line would leave 990.
  int crossed = 0;
  for (Collider* c : game.player().getComponents<Collider>())
    if (c->bounds().min().y <= lineY && lineY <= c->bounds().max().y) ++crossed;
  // With none crossed, the expected loss would be 0 and the test would prove nothing.
  ASSERT_GE(crossed, 1);
  ASSERT_GT(game.until([&] {
              // The condition also does work: it removes the bolts it finds at each check, so the
              // harm has to come from the line.
              for (GameObject* bolt : game.named("ShooterBolt(Clone)")) game.world.destroy(bolt);
              return hm->currentHealth < 1000;
            }, 2), 0);
  EXPECT_TRUE(shooter->getComponent<Animator>()->getBool("Attack"));
  EXPECT_EQ(hm->currentHealth, 1000 - 5 * crossed) << "5 for each collider on the line";
  EXPECT_NEAR(game.player().getComponent<Body>()->velocity().y, 0, 0.5f) << "the shot stops her (no knock-back)";
  EXPECT_TRUE(game.played("shooter_shot"));
}

TEST_F(PatrolShooter, LosingTheFighterAtAnEndMarkerItTurnsBackAndChasesNoMoreUntilATurnMarkersWait) {
  start(2.6f);
  spawnShooter(0);
  ASSERT_GT(game.until([&] { return ai->chase; }, 1), 0) << "she is in range";
  game.putPlayer({30, 0.05f});  // she runs off, far out of range
  game.frames(3);
  EXPECT_FALSE(shooter->getComponent<Animator>()->getBool("Attack"));
  // The attack has ended, yet it still moves right at walking speed because chase remains set.
  EXPECT_GT(vx(), 4.9f) << "after her";
  ASSERT_GT(game.until([&] { return ai->delayPos; }, 3), 0) << "the end marker";
  // The end marker lies near x 9, beyond the turn marker at 5 where a patrol would have waited.
  // Reaching it clears chase and sets delayPos.
  EXPECT_NEAR(shooter->position().x, 9, 0.4f);
  EXPECT_FALSE(ai->chase);
  game.frames(2);
  EXPECT_EQ(shooter->localScale().x, -1);
  EXPECT_LT(vx(), -4.9f) << "walks back, even after standing to shoot";

  // In range again (behind it), she is not chased, nor does it stand for her,
  // until a turn marker's wait has run out.
  game.putPlayer({shooter->position().x + 1.5f, 0.05f});
  game.frames(5);
  // Seeing her is not enough: while delayPos is set, IsPlayer is true and chase must stay false.
  EXPECT_TRUE(ai->IsPlayer());
  EXPECT_FALSE(ai->chase);
  EXPECT_LT(vx(), -4.9f);
  ASSERT_GT(game.until([&] { return !ai->delayPos; }, 3), 0);
  // It passes the turn marker at x 5 going left and walks on during the wait. At a DefSpeed of 6
  // that is 4.2 units, which puts it near 0.8.
  EXPECT_NEAR(shooter->position().x, 5 - 0.7f * ai->DefSpeed, 0.6f) << "cleared 0.7 s past the turn marker";
}

struct BadValue {
  const char* component;
  const char* field;
  const char* value;
  const char* says;
};

class BadShooterValue : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadShooterValue, IsRefusedNamingTheFileTheComponentAndTheField) {
  const BadValue& c = GetParam();
  GameWorld game;
  // The value is put in without quotes, so a case can give a number or an array as it would stand
  // in a scene file.
  const std::string file = game.dir.write("bad_shooter.json", std::string(R"({"name": "bad", "objects": [
    {"name": "It", "components": [{"type": ")") + c.component + R"(", ")" + c.field + R"(": )" + c.value +
                                                                     "}]}]}").string();
  try {
    game.world.loadSceneNow(file);
    // Reached only if the scene loads. Just LoadError is caught below, so a failure of another
    // type would not pass either.
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    for (const char* part : {"bad_shooter.json", c.component, c.field, c.says}) EXPECT_THAT(e.what(), ::testing::HasSubstr(part));
  }
}

// Several cases sit right at the edge of what is allowed: 0 where the value must be above 0 or at
// least 1, and four flags where three are the most.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadShooterValue,
    ::testing::Values(BadValue{"Bullets", "TimeDestroy", "-1", "must be above 0"},
                      BadValue{"Bullets", "TotalSprite", "0", "must be from 1 to 64"},
                      BadValue{"EnemyAuto", "Time", "0", "must be above 0"},
                      BadValue{"gunturret", "Guns", "[true, true, true, true]", "at most 3 flags"},
                      BadValue{"BulletTurret", "time", "-0.5", "must be above 0"}),
    [](const auto& info) { return std::string(info.param.component) + info.param.field; });

}  // namespace
}  // namespace wf::test
