// Enemy health of both kinds: damage, death, rewards, and their edge cases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

// Enemies are built in code or spawned from a template, struck, and then read back: health, death
// flags, bar renderers and the coins that Library holds. SetUp gives each test a scene whose HUD
// supplies the Information/TCoins text, so a payout can be checked both as a number and as
// written. EnmitysHealth is struck through MinusHealth with a positive damage, EnemysHealth
// through ChangedHealth with a signed change.
const char* kScene = R"({"objects": [{"template": "LevelHUD"}, {"template": "SoundEffects"}]})";

class EnemyHealth : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(kScene);
    game.frames(1);
  }
  // The fields are set before the frame runs, so an update in that frame already sees them. The
  // world owns the enemy, and the reference holds only while it lives.
  EnmitysHealth& simple(int health, int minCoins = 0, int maxCoins = 0) {
    GameObject* o = game.world.createObject("Slime");
    o->setTag("Enmitys");
    auto* h = o->addComponent<EnmitysHealth>();
    h->TotalHealth = h->CurrentHealth = health;
    h->MinCoins = minCoins;
    h->MaxCoins = maxCoins;
    game.frames(1);
    return *h;
  }
  // Total and current are given apart so that a case can begin wounded. The child names matter:
  // the edge cases look the bar up again as HealthBar/Bar.
  EnemysHealth& fighter(int health, int current) {
    GameObject* o = game.world.createObject("Brute");
    o->setTag("Enemys");
    o->addComponent<BoxCollider>();
    GameObject* frame = game.world.createObject("HealthBar", o);
    frame->addComponent<SpriteRenderer>();
    game.world.createObject("Bar", frame)->addComponent<SpriteRenderer>();
    auto* h = o->addComponent<EnemysHealth>();
    h->TotalHealth = health;
    h->CurrentHealth = current;
    game.frames(1);
    return *h;
  }
  int coins() { return Library::GetCoins(); }
  GameWorld game;
};

TEST_F(EnemyHealth, SimpleEnemyDiesOncePaysOnceAndStaysDead) {
  auto& h = simple(100, 5, 5);
  h.MinusHealth({.damage = 100});
  EXPECT_TRUE(h.Isdead);
  EXPECT_EQ(h.CurrentHealth, 0);
  EXPECT_EQ(coins(), 5);
  EXPECT_EQ(game.world.findByPath("Information/TCoins")->getComponent<UIText>()->text, "05");
  // Both flags are cleared by hand so that the second blow must raise them again. A blow on the
  // dead still marks a hit, but health stays at 0 instead of going to -50.
  h.Trase = h.hit = false;
  h.MinusHealth({.damage = 50});
  EXPECT_EQ(h.CurrentHealth, 0);
  EXPECT_EQ(coins(), 5);
  EXPECT_TRUE(h.hit);
  EXPECT_TRUE(h.Trase);
}

TEST_F(EnemyHealth, ADeadSlimesEmptyBarGoesButTheLastNumberStays) {
  GameObject* slime = game.world.spawn(Templates::get("Slime"), {0, 0});
  game.frames(1);
  auto& h = *slime->getComponent<EnmitysHealth>();
  // Asks for the renderer's own switch, since death hides the bar's pictures while their objects
  // stay active for whatever hangs below.
  auto shown = [&](const char* part) { return slime->findChild(part)->getComponent<SpriteRenderer>()->enabled(); };
  h.MinusHealth({.damage = 100});
  EXPECT_TRUE(shown("Health Bar"));
  EXPECT_TRUE(shown("Health Bar/Fill"));
  h.MinusHealth({.damage = 100});
  ASSERT_TRUE(h.Isdead);
  EXPECT_FALSE(shown("Health Bar"));
  EXPECT_FALSE(shown("Health Bar/Fill"));
  // A number hung under the bar after the kill still draws.
  GameObject* number = game.world.spawn(Templates::get("DamageNumber"), {0, 0});
  number->setParent(slime->findChild("Health Bar"), false);
  game.frames(1);
  EXPECT_TRUE(number->activeInHierarchy());
  for (const auto& c : number->components()) EXPECT_TRUE(c->enabled());
}

TEST_F(EnemyHealth, SelfDestructPaysNothing) {
  auto& h = simple(100, 5, 9);
  h.MinusHealth({.damage = 100, .selfDestruct = true});
  EXPECT_TRUE(h.Isdead);
  EXPECT_EQ(coins(), 0);
}

TEST_F(EnemyHealth, SimpleEnemyRewardIsInItsRange) {
  // Twenty new slimes pay into one purse. The maximum is exclusive: 3 to 6 pays 3, 4 or 5, so the
  // sum lies between 60 and 100.
  for (int i = 0; i < 20; ++i) simple(1, 3, 6).MinusHealth({.damage = 1});
  EXPECT_GE(coins(), 20 * 3);
  EXPECT_LE(coins(), 20 * 5);
}

TEST_F(EnemyHealth, FighterHealthEdgeCases) {
  struct Case {
    const char* what;
    int current;
    int change;
    bool playerKill, active;
    int expected;
    bool dead;
    float bar;
  };
  // Healing stops at the total (900 + 500 gives 1000) and a kill stops at 0 (300 - 301), but
  // without PlayerKill the number runs on to -500 with the enemy alive. The bar shows health over
  // total, held at 0 there.
  for (const Case& c : {Case{"heals up to full", 900, 500, true, true, 1000, false, 1.f},
                        Case{"cannot die", 1000, -1000, false, true, 0, false, 0.f},
                        Case{"below zero without a kill", 1000, -1500, false, true, -500, false, 0.f},
                        Case{"invulnerable", 1000, -400, true, false, 1000, false, 1.f},
                        Case{"a kill", 300, -301, true, true, 0, true, 0.f}}) {
    auto& h = fighter(1000, c.current);
    h.PlayerKill = c.playerKill;
    h.IsActive = c.active;
    h.ChangedHealth(c.change);
    EXPECT_EQ(h.CurrentHealth, c.expected) << c.what;
    EXPECT_EQ(h.IsDead, c.dead) << c.what;
    EXPECT_FLOAT_EQ(h.gameObject().findChild("HealthBar/Bar")->localScale().x, c.bar) << c.what;
    if (c.dead) {
      EXPECT_FALSE(h.getComponent<BoxCollider>()->enabled()) << c.what;
    }
    for (const char* part : {"HealthBar", "HealthBar/Bar"})  // a dead enemy's empty bar goes
      EXPECT_EQ(h.gameObject().findChild(part)->getComponent<SpriteRenderer>()->enabled(), !c.dead) << c.what;
  }
}

TEST_F(EnemyHealth, FighterRewardIsWrittenPlainAndNoneWithoutAMaximum) {
  auto& h = fighter(100, 100);
  h.MinCoins = h.MaxCoins = 5;
  h.ChangedHealth(-100);
  EXPECT_EQ(coins(), 5);
  EXPECT_EQ(game.world.findByPath("Information/TCoins")->getComponent<UIText>()->text, "5");
  // Its coin fields keep their defaults, so the purse must still hold the first fighter's 5.
  auto& none = fighter(100, 100);
  none.ChangedHealth(-100);
  EXPECT_EQ(coins(), 5);
}

}  // namespace
}  // namespace wf::test
