// The lurkers and area creatures from their templates: the tentacle lurker
// and its ground rule, the acid pool's drain, the drop creature and its drops,
// the refill, and the crystal warden's row of slabs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/Enmity12.h"
#include "src/enemies/Enmity8.h"
#include "src/enemies/Enmity9.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/enmity15.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Each test runs start first, directly or through den or nest, then spawns what it tests and steps
// frames until an effect shows or a time has passed. The derived fixtures keep pointers to the
// parts of the spawned creature that their tests strike, switch off or read. Harm to Nova is read
// from hm, which is null until start has run, and putPlayer moves her in and out of reach because
// her x is frozen. Distances matter: a start far to one side keeps a creature idle until the test
// wants it to act.
class Lurkers : public ::testing::Test {
 protected:
  // Nova at `playerX`, held where she stands (knock-backs move her not).
  void start(float playerX) {
    game.load(ArenaScene{.player = Vec2{playerX, 0.05f}});
    game.frames(28);
    hm = game.player().getComponent<HealthManager>();
    hm->totalHealth = hm->currentHealth = 100000;  // she outlives every test
    game.player().getComponent<Body>()->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
  }
  // Counts the hit effects present now, found by the template's name with the clone suffix. It
  // reads hm, so start must have run.
  int hitEffects() { return game.count(hm->minusHealth.name + "(Clone)"); }

  Arena game;
  HealthManager* hm = nullptr;
};

// ------------------------------------------------------------------ the tentacle lurker

class TentacleLurker : public Lurkers {
 protected:
  // The den's zone reaches from x -2 to 6; the lurker hangs at x 5, 0.55 above the ground.
  void den(float playerX, float rise = 1.4f) {
    start(playerX);
    GameObject& d = game.spawn("LurkerDen", {-2, 0});
    lurker = d.findChild("Lurker");
    e8 = lurker->getComponent<Enmity8>();
    eh = lurker->getComponent<EnmitysHealth>();
    // No frame is run in den itself, so a test can still set the scene before the lurker's first
    // wait goes by.
    e8->time = rise;
  }
  std::vector<GameObject*> tentacles() { return game.named("Tentacle(Clone)"); }

  // A Ref tests false once its object has been destroyed.
  Ref<GameObject> lurker;
  Enmity8* e8 = nullptr;
  EnmitysHealth* eh = nullptr;
};

TEST_F(TentacleLurker, OffTheGroundEveryHitHealsAtOnceAndEachDeadTentacleLowersItTillItStandsAndCanBeHurt) {
  den(20);  // she is away: nothing rises
  game.frames(2);
  eh->MinusHealth({.damage = 150});
  game.frames(1);
  EXPECT_EQ(eh->CurrentHealth, eh->TotalHealth) << "hanging, it heals every hit";
  EXPECT_FALSE(e8->IsGround());
  // Five tentacles die under it: a tenth of a unit each.
  const float hung = lurker->position().y;
  // The lurker hangs 0.55 up and five steps of 0.1 bring it to 0.05, near enough to count as
  // standing.
  for (int i = 1; i <= 5; ++i) {
    GameObject& t = game.spawn("Tentacle", {0, 1.5f});
    // A tentacle spawned by the test belongs to no lurker until minion is set, and it is through
    // minion that its death lowers this one.
    t.getComponent<ojbE8>()->minion = e8;
    t.getComponent<ojbE8>()->Dead();
    game.frames(2);
    EXPECT_NEAR(lurker->position().y, hung - 0.1f * float(i), 1e-3f);
  }
  EXPECT_TRUE(e8->IsGround());
  EXPECT_FALSE(e8->IsNewPos) << "it knows it stands";
  // A sixth step, asked for directly, must change nothing: the height stays at hung - 0.5.
  e8->NewPos();
  EXPECT_NEAR(lurker->position().y, hung - 0.5f, 1e-3f) << "no lower than the ground";
  eh->MinusHealth({.damage = 150});
  game.frames(2);
  EXPECT_EQ(eh->CurrentHealth, eh->TotalHealth - 150) << "on the ground the hit counts";
  EXPECT_EQ(tentacles().size(), 0u) << "a tentacle's death removes it";
}

TEST_F(TentacleLurker, TentaclesRiseInThreesTheFirstUnderThePlayerAndTwoAtRandomInTheZone) {
  den(1.5f, 0.3f);
  std::set<int> elsewhereX;  // in hundredths
  for (int rise = 0; rise < 4; ++rise) {
    ASSERT_GT(game.until([&] { return tentacles().size() >= 3; }, 1), 0) << "rise " << rise;
    // The checks below take the first in this list as the one under Nova and the other two as the
    // random ones, so they depend on the order in which the tentacles are listed.
    std::vector<GameObject*> risen = tentacles();
    ASSERT_EQ(risen.size(), 3u);
    // Its own box is 1.8 tall: the one under her 0.3 in the ground, the others 0.4.
    const Vec2 under = risen[0]->position();
    EXPECT_NEAR(under.x, game.player().position().x, 1e-3f);
    EXPECT_NEAR(under.y, 1.8f - 0.3f, 1e-3f);
    for (size_t i = 1; i < 3; ++i) {
      const Vec2 p = risen[i]->position();
      EXPECT_NEAR(p.y, 1.8f - 0.4f, 1e-3f);
      EXPECT_GE(p.x, -2.f);
      EXPECT_LT(p.x, 6.f);
      // Rounding to hundredths makes places closer than that count as one. Four rises give eight
      // random places, and six different ones are enough, which leaves room for a chance repeat.
      elsewhereX.insert(int(std::lround(p.x * 100)));
    }
    for (GameObject* t : risen) {
      EXPECT_EQ(t->getComponent<ojbE8>()->minion.get(), e8);
      // The three are cleared away, and a frame run, so that the next round's count of three can
      // come only from a new rise.
      game.world.destroy(t);
    }
    game.frames(1);
  }
  EXPECT_GE(elsewhereX.size(), 6u) << "the other two rise at random places";
  // Out of the zone nothing rises.
  game.putPlayer({20, 0.05f});
  game.seconds(1);
  EXPECT_TRUE(tentacles().empty());
}

TEST_F(TentacleLurker, EachArmingOfATentacleLandsOneHit) {
  den(20);
  // This spot is also inside the lurker's zone, but its rise time of 1.4 s is longer than the
  // roughly 0.75 s the test runs, so no other tentacle disturbs the count.
  game.putPlayer({0, 0.05f});
  GameObject& t = game.spawn("Tentacle", {0, 1.5f});
  auto* tentacle = t.getComponent<ojbE8>();
  t.getComponent<Animator>()->speed = 0;  // its own animation arms it no more
  game.frames(3);
  const int before = hm->currentHealth;
  EXPECT_EQ(before, 100000) << "unarmed it only stands";
  tentacle->HandleDame();
  // Nova stays in contact for half a second after a single arming, so a tentacle that did not
  // disarm itself on its hit would take more than one dame here.
  game.seconds(0.5f);
  EXPECT_EQ(hm->currentHealth, before - tentacle->dame) << "one hit for one arming";
  tentacle->HandleDame();
  game.seconds(0.2f);
  EXPECT_EQ(hm->currentHealth, before - 2 * tentacle->dame);
}

TEST_F(TentacleLurker, ALurkerSwitchedOffDuringARiseRisesAgainWhenItComesBack) {
  den(1, 0.5f);
  game.seconds(0.2f);
  EXPECT_TRUE(e8->IsAttack);
  lurker->setActive(false);  // a region of the level goes to sleep mid-rise
  // Twice the rise time of 0.5 s, so a rise still pending in the sleeping lurker would have shown
  // itself.
  game.seconds(1);
  EXPECT_TRUE(tentacles().empty());
  lurker->setActive(true);
  // Catches a lurker left marked as attacking after the switch-off, with nothing under way to end
  // the attack.
  EXPECT_GT(game.until([&] { return tentacles().size() == 3; }, 1.5f), 0) << "the next rise comes";
}

// ------------------------------------------------------------------ the acid pool

TEST_F(Lurkers, AnAcidPoolDrainsHerInStepsWhileSheStaysAndStopsWhenSheLeaves) {
  start(-6);
  GameObject& pool = game.spawn("AcidPool", {0, 0});
  auto* area = pool.getComponent<Enmity9>();
  game.frames(2);
  EXPECT_EQ(hm->currentHealth, 100000);
  game.putPlayer({0, 0.05f});
  ASSERT_GT(game.until([&] { return area->IsPlayer; }, 0.5f), 0);
  // The first step may already have landed when the entry is noticed, which is why the count below
  // may be off by one.
  const int entered = hm->currentHealth;
  game.seconds(1);
  const int lost = entered - hm->currentHealth;
  // A remainder would mean that something other than the pool's steps had hurt her. With none, the
  // loss divided by minusHealth is the number of steps: about 10 in one second.
  EXPECT_EQ(lost % area->minusHealth, 0) << "in whole steps";
  EXPECT_NEAR(lost / area->minusHealth, 10, 1) << "one step every tenth of a second";
  game.putPlayer({-6, 0.05f});
  game.frames(3);
  EXPECT_FALSE(area->IsPlayer);
  const int left = hm->currentHealth;
  game.seconds(1);
  EXPECT_EQ(hm->currentHealth, left) << "out of it, the drain has stopped";
  // Back in and out at once: one drain, never two side by side.
  game.putPlayer({0, 0.05f});
  game.frames(2);
  game.putPlayer({-6, 0.05f});
  game.frames(2);
  game.putPlayer({0, 0.05f});
  // Two drains running together would take about 20 steps in the coming second instead of 10.
  const int again = hm->currentHealth;
  game.seconds(1);
  EXPECT_NEAR((again - hm->currentHealth) / area->minusHealth, 10, 1);
}

TEST_F(Lurkers, AnAcidPoolNeverDrainsAFighterWithNoHealthLeft) {
  start(-6);
  game.spawn("AcidPool", {0, 0});
  game.frames(2);
  hm->lockHealth = true;  // she stays at 0 and is not revived meanwhile
  hm->currentHealth = 0;
  // Hit effects are counted because her health, already at 0, is a poor witness. In the 0.8 s that
  // follow, a living fighter would have taken about eight steps.
  const int effects = hitEffects();
  game.putPlayer({0, 0.05f});
  game.seconds(0.8f);
  EXPECT_EQ(hitEffects(), effects) << "no step lands on her";
}

// ------------------------------------------------------------------ the drop creature

class Drops : public Lurkers {
 protected:
  // The nest's creature at x 6; its drops fall from x 2, 0.5 and -1.
  void nest(float playerX) {
    start(playerX);
    GameObject& n = game.spawn("DripperNest", {6, 0});
    creature = n.findChild("Dripper");
    eh = creature->getComponent<EnmitysHealth>();
    // The template numbers its drops from 1, while drop() counts from 0: drop(0) is "Drop 1", the
    // one at x 2.
    for (int i = 1; i <= 3; ++i) drops.emplace_back(n.findChild("drops/Drop " + std::to_string(i)));
    game.frames(2);
  }
  enmity14* drop(int i) { return drops[size_t(i)]->getComponent<enmity14>(); }

  Ref<GameObject> creature;
  EnmitysHealth* eh = nullptr;
  std::vector<Ref<GameObject>> drops;
};

TEST_F(Drops, ADropThatLandsFirstHurtsNobodyThenFallsAgainFromItsPlace) {
  nest(-8);
  enmity14* d = drop(0);
  const Vec2 from = d->StartPos;
  EXPECT_NEAR(from.x, 2, 1e-3f);
  ASSERT_GT(game.until([&] { return d->IsExplosion; }, 3), 0) << "it falls to the ground";
  EXPECT_FALSE(d->Complite);
  EXPECT_NEAR(drops[0]->position().y, 0.6f, 0.15f) << "it bursts on reaching the ground";
  EXPECT_EQ(drops[0]->getComponent<Animator>()->currentState(), "Explosion");
  EXPECT_TRUE(game.played("drop_burst"));
  ASSERT_GT(game.until([&] { return !d->IsExplosion; }, 3), 0) << "and after its wait, falls again";
  EXPECT_NEAR(drops[0]->position().x, from.x, 1e-3f);
  // Half a unit of slack, since the drop may have begun to fall again by the time the flag is seen
  // to clear.
  EXPECT_GT(drops[0]->position().y, from.y - 0.5f) << "from where it started";
  EXPECT_EQ(d->Speed, d->DefSpeed);
  EXPECT_EQ(hm->currentHealth, 100000);
}

TEST_F(Drops, WalkingIntoABurstHurtsHerAndHealsTheCreatureOnce) {
  nest(-8);
  // Lowered so that there is room to heal; at full health a healing could not be seen.
  eh->CurrentHealth = 100;
  enmity14* d = drop(0);
  // Longer than the 1.5 s watched below, so the drop does not begin a new fall and lose its
  // Complite mark before the checks.
  d->WaitTime = 2;
  ASSERT_GT(game.until([&] { return d->IsExplosion; }, 3), 0);
  drops[0]->getComponent<Animator>()->play("Explosion");  // she is there before its blast
  game.putPlayer({2, 0.05f});
  ASSERT_GT(game.until([&] { return hm->currentHealth < 100000; }, 1), 0) << "the blast lands on her";
  EXPECT_EQ(hm->currentHealth, 100000 - 150);
  EXPECT_TRUE(d->Complite);
  game.putPlayer({-8, 0.05f});
  game.seconds(1.5f);  // its burst and much of its wait: still a hit drop
  EXPECT_TRUE(d->Complite);
  // 100 + 100 gives 200; a second healing from the same burst would show as 300.
  EXPECT_EQ(eh->CurrentHealth, 200) << "healed by 100, once for the one burst";
}

TEST_F(Drops, AFullCreatureIsNotHealedButItsWaitStartsAndItsDeathTakesItsDrops) {
  nest(-8);
  // Marks the drop as having hit without any blast, so only the creature's answer to the mark is
  // tested.
  drop(0)->Complite = true;
  game.frames(1);
  auto* e15 = creature->getComponent<enmity15>();
  EXPECT_TRUE(e15->IsWait) << "the wait starts all the same";
  EXPECT_EQ(eh->CurrentHealth, eh->TotalHealth);
  game.seconds(0.6f);
  EXPECT_FALSE(e15->IsWait);
  eh->MinusHealth({.damage = eh->TotalHealth});
  game.frames(2);
  for (const Ref<GameObject>& d : drops) EXPECT_FALSE(d) << "its drops go with it";
}

TEST_F(Drops, ADropSwitchedOffAndOnStartsOverFromItsPlace) {
  nest(-8);
  enmity14* d = drop(1);
  EXPECT_EQ(d->Count, 1);
  game.seconds(0.4f);
  const Vec2 from = d->StartPos;
  EXPECT_LT(drops[1]->position().y, from.y - 1) << "it is falling";
  drops[1]->setActive(false);
  // No frame runs between off and on, so the new count and the return to its place must come from
  // the switching itself and not from a later update.
  drops[1]->setActive(true);
  EXPECT_EQ(d->Count, 2);
  EXPECT_NEAR(drops[1]->position().y, from.y, 1e-3f) << "back at its place, hidden for its wait";
  EXPECT_FALSE(drops[1]->getComponent<SpriteRenderer>()->enabled());
  ASSERT_GT(game.until([&] { return drops[1]->getComponent<SpriteRenderer>()->enabled(); }, 2), 0);
  EXPECT_EQ(d->Speed, d->DefSpeed);
}

TEST_F(Lurkers, TheRefillPutsBackOneEmptiedSlotASecond) {
  start(-20);
  GameObject& spot = game.marker("refill", "Pos", {5, 2}, {0.2f, 0.2f});
  auto* plus = spot.addComponent<e14Plus>();
  plus->obj = TemplateRef{"Box"};
  GameObject& a = game.spawn("Box", {3, 0.5f});
  GameObject& b = game.spawn("Box", {7, 0.5f});
  plus->objs = {&a, &b};
  game.frames(2);
  game.world.destroy(&a);
  game.world.destroy(&b);
  game.frames(1);
  // The times add up to 0.9 s with nothing back, 1.1 s with the first slot filled and 2.1 s with
  // both.
  game.seconds(0.9f);
  EXPECT_FALSE(plus->objs[0]);
  EXPECT_FALSE(plus->objs[1]);
  game.seconds(0.2f);
  ASSERT_TRUE(plus->objs[0]) << "the first slot after a second";
  EXPECT_FALSE(plus->objs[1]) << "one slot at a time";
  // The lost box stood at x 3, so a place near 5 shows that the new one comes to the marker and
  // not to where the old one was.
  EXPECT_NEAR(plus->objs[0]->position().x, 5, 0.3f) << "at the refill's place";
  game.seconds(1);
  EXPECT_TRUE(plus->objs[1]);
}

// ------------------------------------------------------------------ the segment row

TEST_F(Lurkers, TheWardenLightsItsSlabsOneAfterAnotherAndPutsThemOutAtOnce) {
  start(-20);
  GameObject& warden = game.spawn("CrystalWarden", {0, 0});
  GameObject* w = warden.findChild("warden");
  w->getComponent<Animator>()->speed = 0;  // its own chant calls no more
  auto* row = w->getComponent<Enmity12>();
  GameObject* slabs = warden.findChild("slabs");
  GameObject* bridge = warden.findChild("bridge");
  // Reads each slab's own switch, so the count does not depend on whether its parents are active.
  auto lit = [&] {
    return int(std::count_if(slabs->children().begin(), slabs->children().end(),
                             [](GameObject* s) { return s->activeSelf(); }));
  };
  row->OnAttack(1);
  EXPECT_TRUE(bridge->activeSelf());
  EXPECT_EQ(lit(), 1) << "the first at once";
  game.frames(2);
  // Two frames are enough for a second slab but not for all six, which tells a staggered lighting
  // from one done at once.
  EXPECT_GE(lit(), 2);
  EXPECT_LT(lit(), 6);
  game.seconds(0.2f);
  EXPECT_EQ(lit(), 6);
  row->OnAttack(0);
  EXPECT_FALSE(bridge->activeSelf());
  EXPECT_EQ(lit(), 0) << "all go at once";
  // Put out while it lights them: none stays lit.
  row->OnAttack(2);
  game.frames(1);
  row->OnAttack(0);
  // The same 0.2 s in which the full row was lit above, so a lighting still running after the stop
  // would show here.
  game.seconds(0.2f);
  EXPECT_EQ(lit(), 0);
}

}  // namespace
}  // namespace wf::test
