// The flying melee fighters in a small level: patrol and turns at their
// markers, the zone, the combo cycle, distance and default attacks, the hit
// reaction, strikes, and the energy balls, beams and thrown blades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "player/TestLevel.h"
#include "src/bosses/EffectAE.h"
#include "src/bosses/verdanEA4.h"
#include "src/enemies/EnemyDames.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/PatrolMarker.h"
#include "src/enemies/WitEnemys.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;

// The player stands at the origin of the test level (ground top at y 0).
class Fighters : public ::testing::Test {
 protected:
  // The player gets 20 frames, a third of a second, to come to rest before a test places fighters
  // around it.
  void SetUp() override {
    game.load(level(false));
    game.frames(20);
  }

  GameObject* marker(const std::string& name, const char* layer, Vec2 at, Vec2 size) {
    return &game.marker(name, layer, at, size);
  }

  // A zone from x0 to x1 and from y -1 up to y 8. Its side markers are one
  // unit wide with their left edges there; they bound the zone but turn
  // nobody (turning markers are the tests' own).
  void zone(float x0, float x1) {
    // For zone(20, 40) the side markers cover x 20 to 21 and 40 to 41. Their height of 9 around
    // 3.5 gives y -1 to 8.
    left = marker("zone left", "Default", {x0 + 0.5f, 3.5f}, {1, 9});
    right = marker("zone right", "Default", {x1 + 0.5f, 3.5f}, {1, 9});
    // With a height of 0.2, the centers 8.1 and -0.9 put the lower edges at exactly 8 and -1, the
    // edges that count as the bounds.
    top = marker("zone top", "Default", {(x0 + x1) / 2, 8.1f}, {x1 - x0, 0.2f});
    bottom = marker("zone bottom", "Default", {(x0 + x1) / 2, -0.9f}, {x1 - x0, 0.2f});
  }
  // A thin turning marker from x to x + 0.2, as tall as the zone.
  GameObject* turn(const char* layer, float x) { return marker(layer, layer, {x + 0.1f, 3.5f}, {0.2f, 9}); }

  // A fighter in the test's own zone: the markers of its template go.
  WitEnemys& fighter(const std::string& kind, Vec2 at, float facing = 1) {
    GameObject* o = &game.spawn(kind, at, facing);
    for (GameObject* child : std::vector<GameObject*>(o->children()))
      if (child->getComponent<PatrolMarker>()) {
        child->setActive(false);
        game.world.destroy(child);
      }
    auto* w = o->getComponent<WitEnemys>();
    w->EMP1 = left;
    w->EMP2 = right;
    w->EMPT1 = top;
    w->EMPT2 = bottom;
    return *w;
  }

  HealthManager& hm() { return *game.player().getComponent<HealthManager>(); }
  void putPlayer(Vec2 at) { game.player().setPosition(at); }
  int count(const std::string& name) { return game.count(name); }
  GameObject* findObject(const std::string& name) {
    auto found = game.named(name);
    return found.empty() ? nullptr : found[0];
  }

  Arena game;
  GameObject *left = nullptr, *right = nullptr, *top = nullptr, *bottom = nullptr;
};

TEST_F(Fighters, PatrolStopsAtAnEndMarkerAndTurnsAfterItsWait) {
  zone(20, 40);
  turn("EP", 34.4f);
  WitEnemys& w = fighter("Vesk", {30, 2});
  GameObject& self = w.gameObject();
  game.seconds(0.5f);
  EXPECT_GT(self.position().x, 30.5f) << "it patrols right";
  while (!w.IsChangedDirection && game.world.time().time < 5) game.frames(1);
  ASSERT_TRUE(w.IsChangedDirection);
  float stopped = self.position().x;
  // The point that meets the marker lies 0.35 ahead of the body's center. The center therefore
  // stops near 33.95, short of the marker's left edge at 34.4.
  EXPECT_NEAR(stopped + 0.35f, 34.3f, 0.12f) << "its feet, ahead of its body, reach the marker";
  // Looks 0.1 s before the wait ends and then 0.5 s after it, which leaves time for the turn and
  // for some flight back.
  game.seconds(w.waitChangedDirection - 0.1f);
  EXPECT_NEAR(self.position().x, stopped, 0.05f) << "it stands while it waits";
  EXPECT_EQ(self.localScale().x, 1);
  game.seconds(0.6f);
  EXPECT_EQ(self.localScale().x, -1);
  EXPECT_LT(self.position().x, stopped - 0.3f) << "and flies back, clear of the marker";
  EXPECT_FALSE(w.FixDirection) << "an ordinary marker does not fix the direction";
}

TEST_F(Fighters, AMapEndTurnFixesTheDirectionSoThatTheNextEndMarkerDoesNotTurnIt) {
  zone(10, 40);
  turn("EMP", 20);
  turn("EP", 22);
  // It starts between the two markers facing left, so it meets the map-end marker at 20 first and
  // has to cross the end marker at 22 on its way back.
  WitEnemys& w = fighter("Vesk", {21.3f, 2}, -1);
  GameObject& self = w.gameObject();
  while (!w.FixDirection && game.world.time().time < 3) game.frames(1);
  ASSERT_TRUE(w.FixDirection) << "the map-end marker sets it";
  EXPECT_LT(self.position().x, 20.75f);
  while (!w.IsEndPostion() && game.world.time().time < 5) game.frames(1);
  // IsEndPostion reports the touch itself, which happens even though the fixed direction keeps the
  // fighter from turning there.
  ASSERT_TRUE(w.IsEndPostion());
  EXPECT_EQ(self.localScale().x, 1) << "turned at the map end";
  // The half second is counted from this first touch, not from the turn at the map end, so the
  // time is kept for the check below.
  float firstTouch = game.world.time().time;
  // It flies through the end marker without turning...
  while (self.position().x < 22.4f && game.world.time().time < 6) game.frames(1);
  // At 22.4 its center is past the marker's right edge at 22.2, and it still flies right.
  EXPECT_EQ(self.localScale().x, 1);
  EXPECT_FALSE(w.IsChangedDirection);
  EXPECT_TRUE(w.FixDirection);
  // ...and the fix clears half a second after it first touched it.
  game.seconds(firstTouch + 0.55f - game.world.time().time);
  EXPECT_FALSE(w.FixDirection);
  EXPECT_EQ(self.localScale().x, 1);
}

TEST_F(Fighters, TheZoneIsBoundedByTheLeftEdgesAndBottomEdgesOfItsMarkers) {
  zone(-10, 10);  // left edges at -10 and 10, bottom edges at 8 (top) and -1
  WitEnemys& w = fighter("Vesk", {0, 2});
  game.frames(1);
  struct Case {
    Vec2 at;
    bool inside;
  } cases[] = {{{0, 0}, true},     {{-9.99f, 0}, true}, {{-10, 0}, false}, {{9.99f, 0}, true},
               {{10, 0}, false},   {{10.4f, 0}, false}, {{0, 7.99f}, true}, {{0, 8}, false},
               {{0, -0.99f}, true}, {{0, -1}, false}};
  // The player is moved without running a frame in between, so each check sees exactly the given
  // point. At 10.4 the player is inside the right marker's own box, which already counts as
  // outside.
  for (const Case& c : cases) {
    putPlayer(c.at);
    EXPECT_EQ(w.CheckPlayerPositon(), c.inside) << c.at.x << ", " << c.at.y;
  }
  game.world.destroy(&game.player());
  // One frame lets the removal take effect before the zone is asked again.
  game.frames(1);
  EXPECT_FALSE(w.CheckPlayerPositon()) << "no player, no one in the zone";
}

TEST_F(Fighters, OutsideAttacksItKeepsToTheZonesHeightBand) {
  zone(20, 40);
  // It starts at 12, well above the band. What is held to the band is the point 0.85 below its
  // center, so that point has to come down to 8.
  WitEnemys& w = fighter("Vesk", {30, 12});
  game.seconds(1.5f);
  EXPECT_LE(w.gameObject().position().y - 0.85f, 8.05f);
  // The marker's lower edge is the bound: 3.1 - 0.2 / 2 = 3. The second fighter starts at y 1,
  // below the new floor.
  bottom->setPosition({30, 3.1f});  // the band's floor now at y 3
  WitEnemys& low = fighter("Vesk", {25, 1});
  game.seconds(1.5f);
  EXPECT_GE(low.gameObject().position().y - 0.85f, 2.95f);
  EXPECT_LE(low.gameObject().position().y - 0.85f, 3.2f) << "it climbs back into the band and holds there";
}

// The numbers "Attacks" takes, in order, without repeats.
std::vector<int> attackSequence(GameWorld& game, Animator& ani, float seconds) {
  // The value at the start is the first entry, and each later one is added when it differs from
  // the entry before. The value is read once per frame, at 60 frames a second.
  std::vector<int> seen{ani.getInt("Attacks")};
  for (int f = 0; f < int(seconds * 60); ++f) {
    game.frames(1);
    if (ani.getInt("Attacks") != seen.back()) seen.push_back(ani.getInt("Attacks"));
  }
  return seen;
}

TEST_F(Fighters, AtThePlayerTheComboCyclesThroughItsAttacksAndEachStrikeCostsItsDamage) {
  zone(-10, 10);
  // Locked health lets the player survive six seconds of combos, which would otherwise stop when
  // none is left.
  hm().lockHealth = true;
  WitEnemys& w = fighter("Vesk", {0.6f, 0}, -1);
  auto seq = attackSequence(game, *w.getComponent<Animator>(), 6);
  ASSERT_GE(seq.size(), 9u);
  // Six seconds may hold more changes than are compared, so the list is cut to the nine that show
  // a full cycle and its restart at 1.
  seq.resize(9);
  EXPECT_THAT(seq, ElementsAre(0, 1, 0, 2, 0, 3, 0, 1, 0));

  hm().lockHealth = false;
  // Measures one attack from its start to its end. The loops wait for an attack to begin, note its
  // number, and wait until it is over, so the difference covers the whole strike.
  int before = hm().currentHealth;
  while (w.CurrentAttack == 0 && game.world.time().time < 20) game.frames(1);
  int attack = w.CurrentAttack;
  while (w.CurrentAttack != 0 && game.world.time().time < 20) game.frames(1);
  // Attacks count from 1 and the damage table from 0, so attack 3 costs DAMES[2].
  EXPECT_EQ(before - hm().currentHealth, w.DAMES[size_t(attack - 1)]);
}

TEST_F(Fighters, CombosStopOnceThePlayerHasNoHealth) {
  zone(-10, 10);
  hm().lockHealth = true;
  hm().currentHealth = 0;
  // It stands where the combo test's fighter attacked, so the player's empty health is what keeps
  // Attacks at 0.
  WitEnemys& w = fighter("Vesk", {0.6f, 0}, -1);
  auto seq = attackSequence(game, *w.getComponent<Animator>(), 2);
  EXPECT_THAT(seq, ElementsAre(0));
}

TEST_F(Fighters, AFighterWithoutDistanceAttacksNeverStartsOne) {
  zone(-10, 10);
  WitEnemys& w = fighter("Vesk", {5, 0}, -1);
  for (int f = 0; f < 180; ++f) {
    game.frames(1);
    ASSERT_FALSE(w.IsMoreAttack);
    // For three seconds the player is in the zone and at first out of arm's reach, when a distance
    // attack would be the choice if it had one.
    ASSERT_LE(w.CurrentAttack, w.AttackCombat);
  }
}

TEST_F(Fighters, DistanceBandsAreExclusiveAtBothEnds) {
  zone(-20, 20);
  WitEnemys& w = fighter("Morrow", {0, 0});  // band of attack 3: (3, 8)
  game.frames(1);
  Vec2 me = w.gameObject().position();
  // CheckDistace takes an index from 0, so 2 asks for attack 3. Exactly 3 and exactly 8 are
  // outside the band, and -5 shows that the side does not matter.
  for (auto [dx, in] : {std::pair{3.f, false}, {3.01f, true}, {7.99f, true}, {8.f, false}, {-5.f, true}}) {
    putPlayer({me.x + dx, 0});
    EXPECT_EQ(w.CheckDistace(2), in) << dx;
  }
  EXPECT_FALSE(w.CheckDistace(1)) << "a combo attack has no band";
}

class DistanceAttack : public Fighters {
 protected:
  // Morrow standing still in a zone the player is outside of.
  WitEnemys& still() {
    // The player is outside this zone and the default attack is off, so the attack that appears
    // comes from the routine a test starts itself.
    zone(20, 40);
    WitEnemys& w = fighter("Morrow", {30, 0});
    w.UsedAttackDefault = false;
    game.frames(1);
    // Set after the first frame, so nothing done in that frame can give it speed again. Standing
    // still keeps the distance at what the test chose.
    w.Speed = w.DefSpeed = 0;
    // The routine is called directly, so the flag that marks a distance attack as pending is set
    // by hand. It stays set when the attack starts and is cleared when it is dropped.
    w.IsMoreAttack = true;
    return w;
  }
};

TEST_F(DistanceAttack, StartsWhenTheDistanceStillLiesInTheBandAfterTheWait) {
  WitEnemys& w = still();
  // A distance of 5 lies inside the band of 3 to 8, both before the wait and after it.
  putPlayer({w.gameObject().position().x - 5, 0});
  w.startRoutine(w.WaitMoreAttack(2));
  game.seconds(0.75f);
  // The two looks at 0.75 s and 0.85 s enclose the end of the wait.
  EXPECT_EQ(w.CurrentAttack, 0);
  game.seconds(0.1f);
  EXPECT_EQ(w.CurrentAttack, 3);
  EXPECT_EQ(w.CurrentDefAttack, 3);
  EXPECT_TRUE(w.IsMoreAttack);
}

TEST_F(DistanceAttack, IsDroppedWhenThePlayerLeftTheBandDuringTheWait) {
  WitEnemys& w = still();
  putPlayer({w.gameObject().position().x - 5, 0});
  w.startRoutine(w.WaitMoreAttack(2));
  game.seconds(0.5f);
  // A distance of 8 is the open end of the band and thus already outside. The test at the end of
  // the wait decides, not the one that was true at its beginning.
  putPlayer({w.gameObject().position().x - 8, 0});
  game.seconds(0.4f);
  EXPECT_EQ(w.CurrentAttack, 0);
  EXPECT_FALSE(w.IsMoreAttack);
}

TEST_F(Fighters, TheDefaultAttackRollFiresOnlyOnAOneAwayFromThePlayer) {
  zone(20, 40);
  struct Case {
    Vec2 roll;
    bool fires;
  } cases[] = {{{1, 2}, true}, {{0, 1}, false}, {{2, 5}, false}};
  for (const Case& c : cases) {
    WitEnemys& w = fighter("Morrow", {30, 2});
    w.RamdonAttackDefault = c.roll;
    game.seconds(w.TimeAttackDefault + 0.05f);
    EXPECT_EQ(w.CurrentAttack == -1, c.fires) << c.roll.x << ".." << c.roll.y;
    if (c.fires) { EXPECT_EQ(w.getComponent<Animator>()->getInt("Attacks"), -1); }
    game.world.destroy(&w.gameObject());
    game.frames(1);
  }
}

TEST_F(Fighters, TheDefaultAttackNeverStartsAtThePlayer) {
  zone(-10, 10);
  hm().lockHealth = true;
  WitEnemys& w = fighter("Morrow", {0.6f, 0}, -1);
  // Every roll would now start the attack, so being at the player is what holds it back.
  w.RamdonAttackDefault = {1, 2};
  game.frames(2);
  for (int f = 0; f < 240; ++f) {
    game.frames(1);
    ASSERT_NE(w.CurrentAttack, -1) << "frame " << f;
  }
}

TEST_F(Fighters, EachHitRestartsTheFlinchButAHitDuringAnAttackDoesNotInterruptIt) {
  zone(20, 40);
  WitEnemys& w = fighter("Vesk", {30, 2});
  game.frames(2);
  auto& eh = *w.getComponent<EnemysHealth>();
  auto& ani = *w.getComponent<Animator>();
  eh.ChangedHealth(-10);
  EXPECT_TRUE(w.IsHit);
  EXPECT_TRUE(ani.isInState("Hit"));
  // The flinch lasts between 0.25 s and 0.35 s. At 0.45 s the first one alone would be over, so
  // IsHit still being set shows that the second hit began it anew.
  game.seconds(0.2f);
  eh.ChangedHealth(-10);
  game.seconds(0.25f);
  EXPECT_TRUE(w.IsHit) << "0.45 s after the first hit, 0.25 s after the second";
  EXPECT_EQ(w.Speed, 0);
  game.seconds(0.1f);
  EXPECT_FALSE(w.IsHit);
  EXPECT_TRUE(ani.isInState("Idle") || ani.isInState("Walk"));

  // Puts it in the middle of an attack by hand. The hit still takes its 10 health but causes no
  // flinch.
  w.CurrentAttack = 2;
  int health = eh.CurrentHealth;
  eh.ChangedHealth(-10);
  EXPECT_FALSE(w.IsHit);
  EXPECT_EQ(eh.CurrentHealth, health - 10);
}

TEST_F(Fighters, AStrikeBegunWhileFlinchingLandsOnce) {
  zone(-10, 10);
  WitEnemys& w = fighter("Vesk", {0.6f, 0}, -1);
  ASSERT_GT(game.until([&] { return w.IsAttackCombat; }, 2), 0) << "the combo's wait before a strike";
  game.seconds(w.waitAttackCombat - 0.2f);
  w.getComponent<EnemysHealth>()->ChangedHealth(-10);  // its flinch ends 0.1 s into the strike
  ASSERT_TRUE(w.IsHit);
  int before = hm().currentHealth;
  ASSERT_GT(game.until([&] { return w.CurrentAttack != 0; }, 1), 0);
  ASSERT_TRUE(w.IsHit) << "the strike starts during the flinch";
  int attack = w.CurrentAttack;
  ASSERT_GT(game.until([&] { return w.CurrentAttack == 0; }, 2), 0);
  EXPECT_EQ(before - hm().currentHealth, w.DAMES[size_t(attack - 1)]);
}

TEST_F(Fighters, AtZeroHealthItStopsAndItsDeathRemovesIt) {
  zone(20, 40);
  WitEnemys& w = fighter("Vesk", {30, 2});
  game.frames(2);
  // The loss is far beyond its health, so this one hit kills, and a killing hit sets no flinch.
  w.getComponent<EnemysHealth>()->ChangedHealth(-10000);
  EXPECT_FALSE(w.IsHit);
  game.frames(2);
  EXPECT_EQ(w.getComponent<Body>()->velocity(), Vec2(0, 0));
  // The fighter stays in place for its death first, and 1.5 s is enough for that to end and remove
  // it.
  game.seconds(1.5f);
  EXPECT_EQ(count("Vesk(Clone)"), 0);
}

TEST_F(Fighters, DisabledAliveItKeepsItsPlaceFacingAndPendingTurnButDisabledDeadItGoes) {
  zone(20, 40);
  turn("EP", 34.4f);
  WitEnemys& w = fighter("Vesk", {30, 2});
  GameObject& self = w.gameObject();
  while (!w.IsChangedDirection && game.world.time().time < 5) game.frames(1);
  ASSERT_TRUE(w.IsChangedDirection);
  Vec2 at = self.position();
  self.setActive(false);
  // The wait does not run on while it is inactive: this second does not bring the turn nearer, and
  // the full wait passes again once it is active.
  game.seconds(1);
  self.setActive(true);
  EXPECT_EQ(self.position(), at);
  EXPECT_EQ(self.localScale().x, 1);
  EXPECT_TRUE(w.IsChangedDirection) << "the turn is still pending";
  game.seconds(w.waitChangedDirection + 0.05f);
  EXPECT_EQ(self.localScale().x, -1) << "and happens after a fresh wait";

  // Dead and then disabled, it is gone after one frame, without the time that its death takes when
  // it stays active.
  w.getComponent<EnemysHealth>()->ChangedHealth(-10000);
  self.setActive(false);
  game.frames(1);
  EXPECT_EQ(count("Vesk(Clone)"), 0);
}

TEST_F(Fighters, StrikesAlwaysLandWithTheSparkOnThePlayerWhenOutOfReach) {
  zone(-10, 10);
  WitEnemys& w = fighter("Vesk", {3, 0}, -1);
  game.frames(2);
  auto& ed = *w.getComponent<EnemyDames>();
  Vec2 p = game.player().position();

  // The arguments are the reach, the damage and whether the strike lands regardless of reach. From
  // 3 units away a reach of 1 does not get to the player, so the last one decides.
  ed.RayCastDame(1.0f, 25, false);
  EXPECT_EQ(hm().currentHealth, 1000) << "a strike that may miss, misses";
  EXPECT_EQ(count("HitSpark(Clone)"), 0);

  ed.RayCastDame(1.0f, 25, true);
  EXPECT_EQ(hm().currentHealth, 975);
  GameObject* spark = findObject("HitSpark(Clone)");
  ASSERT_TRUE(spark);
  // No ray met the player, so there is no contact point and the spark takes the player's own
  // position.
  EXPECT_EQ(spark->position(), p);
  EXPECT_EQ(spark->localScale().x, -1) << "mirrored to the fighter";
  EXPECT_LT(game.player().getComponent<Body>()->velocity().x, 0) << "knocked back the way the fighter faces";
}

TEST_F(Fighters, AStrikeInReachPutsTheSparkWhereItsRayMeetsThePlayer) {
  zone(-10, 10);
  WitEnemys& w = fighter("Vesk", {1.5f, 0}, -1);
  game.frames(2);
  // Calls the strike directly, with attack 3 as the remembered one, which selects DAMES[2].
  w.CurrentDefAttack = 3;
  w.HandleAttack();
  EXPECT_EQ(hm().currentHealth, 1000 - w.DAMES[2]);
  GameObject* spark = findObject("HitSpark(Clone)");
  ASSERT_TRUE(spark);
  // The fighter stands to the right, so its ray enters at the player's right side, 0.43 from the
  // center.
  EXPECT_NEAR(spark->position().x, game.player().position().x + 0.43f, 0.05f) << "the player's near edge";
}

class Energy : public Fighters {
 protected:
  // Morrow at x 4 facing the player at the origin, frozen in place.
  WitEnemys& morrow(float x = 4) {
    // The fighter is turned toward the player by the sign of x, and the wide zone keeps both
    // inside it.
    zone(-20, 20);
    WitEnemys& w = fighter("Morrow", {x, 0}, x > 0 ? -1.f : 1.f);
    game.frames(1);
    // With this component off, the fighter neither moves nor picks attacks of its own. Its damage
    // values can still be read, and EnemyDames still launches effects.
    w.setEnabled(false);
    return w;
  }
  // Launches the effect without playing the attack. The number selects the effect to spawn and,
  // through the fighter, the damage it deals.
  void fire(WitEnemys& w, int attack) {
    w.CurrentAttack = w.CurrentDefAttack = attack;
    w.getComponent<EnemyDames>()->IntEffectAttack();
  }
};

TEST_F(Energy, ABallDealsItsAttacksDamageAndExplodes) {
  WitEnemys& w = morrow();
  fire(w, 3);
  GameObject* ball = findObject("MorrowBall(Clone)");
  ASSERT_TRUE(ball);
  game.frames(2);
  EXPECT_LT(ball->getComponent<Body>()->velocity().x, 0) << "flies the way the fighter faces";
  game.seconds(0.5f);
  EXPECT_EQ(hm().currentHealth, 1000 - w.DAMES[2]);
  auto* effect = ball->getComponent<EffectAE>();
  EXPECT_TRUE(effect->IsPlayer);
  // The hit came before the ball's own time was up. From then on the end of the explosion removes
  // it, and the ball deals nothing more while it bursts.
  game.seconds(1.2f);  // past its TimeDestroy: the explosion keeps it
  EXPECT_EQ(count("MorrowBall(Clone)"), 0) << "the explosion's end removed it";
  EXPECT_EQ(hm().currentHealth, 1000 - w.DAMES[2]) << "one hit only";
}

TEST_F(Energy, TheDefaultAttacksBallDealsTheTruncatedDefaultDamage) {
  WitEnemys& w = morrow();
  w.DameAD = 37.9f;
  // Slot 1 holds the effect of the default attack, -1, normally the beam. A ball is put there to
  // see which damage it takes.
  w.getComponent<EnemyDames>()->EffectAttacks[1] = TemplateRef{"MorrowBall"};
  fire(w, -1);
  game.seconds(0.6f);
  // 37.9 is cut to 37, not rounded to 38.
  EXPECT_EQ(hm().currentHealth, 1000 - 37);
}

TEST_F(Energy, ABallThatMissesIsGoneAfterItsTime) {
  WitEnemys& w = morrow();
  // Raised to y 5, the player is above the ball's path.
  putPlayer({0, 5});
  fire(w, 3);
  // The lifetime is read from the ball itself, so the looks 0.1 s before its end and 0.05 s after
  // it hold when the template changes.
  float life = findObject("MorrowBall(Clone)")->getComponent<EffectAE>()->TimeDestroy;
  game.seconds(life - 0.1f);
  EXPECT_EQ(count("MorrowBall(Clone)"), 1);
  game.seconds(0.15f);
  EXPECT_EQ(count("MorrowBall(Clone)"), 0);
  EXPECT_EQ(hm().currentHealth, 1000);
}

TEST_F(Energy, ABallOfAnAttackWithoutATableEntryExplodesHarmlessly) {
  WitEnemys& w = morrow();
  auto& ed = *w.getComponent<EnemyDames>();
  // IsUsedAttack names the attack for each effect slot. With 7 in slot 0, attack 7 launches the
  // ball, but the fighter has no damage for that number.
  ed.IsUsedAttack[0] = 7;
  fire(w, 7);
  game.seconds(0.5f);
  EXPECT_TRUE(findObject("MorrowBall(Clone)")->getComponent<EffectAE>()->IsExplosion);
  EXPECT_EQ(hm().currentHealth, 1000);
  EXPECT_EQ(count("HitSpark(Clone)"), 0);
}

TEST_F(Energy, ABeamHitsOnceWithinTheDefaultReach) {
  WitEnemys& w = morrow();
  fire(w, -1);
  GameObject* beam = findObject("MorrowBeam(Clone)");
  ASSERT_TRUE(beam);
  game.seconds(0.3f);
  // The default damage loses its fraction here too. The same figure is checked again after the
  // beam is gone, so it costs this once in its whole life.
  EXPECT_EQ(hm().currentHealth, 1000 - int(w.DameAD));
  GameObject* body = beam->findChild("Body");
  GameObject* end = beam->findChild("End");
  // The body is stretched along x to the beam's length, and End sits at its far side, left of the
  // body for a fighter facing left.
  EXPECT_GT(body->localScale().x, 1);
  EXPECT_LT(end->position().x, body->position().x) << "a left-facing beam ends on the left";
  game.seconds(0.5f);
  EXPECT_EQ(count("MorrowBeam(Clone)"), 0);
  EXPECT_EQ(hm().currentHealth, 1000 - int(w.DameAD));
}

// The tip's outer edge, in the way the beam faces.
float beamTip(GameObject& beam) {
  GameObject* end = beam.findChild("End");
  auto* sprite = end->getComponent<SpriteRenderer>();
  float half = sprite->sprite->sizeUnits().x * std::fabs(end->lossyScale().x) / 2;
  return end->position().x + half * beam.lossyScale().x;
}

TEST_F(Energy, TheDrawnBeamReachesThePlayerWhenItHurtsAndGrowsNoFurther) {
  WitEnemys& w = morrow(8.9f);  // reach 9: the player at the origin is just in it
  fire(w, -1);
  GameObject* beam = findObject("MorrowBeam(Clone)");
  ASSERT_TRUE(beam);
  ASSERT_EQ(beam->lossyScale().x, -1);
  ASSERT_GT(game.until([&] { return hm().currentHealth < 1000; }, 0.3f), 0);
  EXPECT_LE(beamTip(*beam), 0.1f) << "the tip has reached her";
  const float reachEnd = beam->position().x - 9;  // the test's line runs from the beam's origin
  EXPECT_NEAR(beamTip(*beam), reachEnd, 0.1f) << "at the beam's reach";
  game.seconds(0.3f);
  EXPECT_NEAR(beamTip(*beam), reachEnd, 0.1f) << "and no further";
}

TEST_F(Energy, ABeamMissesAPlayerBeyondItsReach) {
  WitEnemys& w = morrow(12);  // reach 9
  fire(w, -1);
  game.seconds(0.3f);
  EXPECT_EQ(hm().currentHealth, 1000);
}

TEST_F(Energy, ABeamWhoseFighterForgotItsAttackRemovesItselfAtItsTest) {
  WitEnemys& w = morrow();
  fire(w, -1);
  // The beam asks for the attack when it tests for a hit, not when it is spawned. With 0 there it
  // finds no attack, so it goes without doing damage.
  w.CurrentDefAttack = 0;  // as after the fighter was disabled
  game.seconds(0.15f);
  EXPECT_EQ(count("MorrowBeam(Clone)"), 0);
  EXPECT_EQ(hm().currentHealth, 1000);
}

TEST_F(Fighters, ThrownBladesClimbPauseAndSwoopAndTheLastTakesItsTemplateAlong) {
  zone(-20, 20);
  // The player is moved far to the left so that no blade bursts on contact and the whole flight
  // can be seen.
  putPlayer({-30, 0});
  GameObject* blades = game.world.spawn(Templates::get("ThorneBlades"), {0, 1});
  blades->setLocalScale({-1, 1});
  GameObject* near = blades->findChild("Near");
  game.seconds(0.3f);
  EXPECT_LT(near->position().x, -1) << "thrown the way its template faces";
  EXPECT_GT(near->position().y, 2);
  // This look is at 0.5 s and the next at 0.6 s, both within the pause, so the blade must not have
  // moved between them. The one after, at 0.9 s, is well into the swoop.
  game.seconds(0.2f);  // paused from 0.45 s to 0.65 s
  Vec2 paused = near->position();
  game.seconds(0.1f);
  EXPECT_NEAR(near->position().y, paused.y, 0.01f);
  EXPECT_NEAR(near->position().x, paused.x, 0.01f);
  game.seconds(0.3f);
  EXPECT_LT(near->position().y, paused.y - 2) << "swooping down";
  EXPECT_LT(near->position().x, paused.x - 1) << "and forward";
  game.seconds(0.6f);
  // 1.5 s after the throw both blades are gone, and the object that held them went with the last
  // one.
  EXPECT_EQ(count("ThorneBlades(Clone)"), 0);
  EXPECT_EQ(count("Near"), 0);
  EXPECT_EQ(count("Far"), 0);
}

TEST_F(Fighters, ABladeDealsTenOnContactAndBurstsWithoutItsSiblings) {
  zone(-20, 20);
  GameObject* blades = game.world.spawn(Templates::get("ThorneBlades"), {-0.3f, 0.8f});
  game.frames(3);
  EXPECT_EQ(hm().currentHealth, 1000 - 2 * 2 * 10) << "each blade hits each of the player's two colliders";
  game.seconds(0.5f);
  EXPECT_EQ(count("ThorneBlades(Clone)"), 0) << "each burst removed its blade, the last one its template";
  (void)blades;
}

}  // namespace
}  // namespace wf::test
