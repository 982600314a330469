// Strikes, skills, hits, death and revival of the player, and the damage it deals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIText.h"
#include "player/TestLevel.h"
#include "src/camera/MainCamera.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "src/player/DamesManager.h"
#include "src/player/HealthManager.h"
#include "src/player/PowerManager.h"
#include "src/ui/Information.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;

// Loads a small flat level for each test and drives the fighter's components, either with key
// presses and frames or by calling Controller, HealthManager and DamesManager directly. An attack
// shows as a non-zero UseAttack until EndAttack clears it, which is how the tests tell that a
// strike is over. Damage is tried on enemies built by hand: a test places them, lets physics pick
// them up, sets CurrentAttack and calls the damage code, then compares their health. Hearts, luck
// and the checkpoint are set through Library after the load.
class Combat : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(level(false));
    // Half a second for the fighter to appear and settle on the ground before a test acts.
    game.frames(30);
  }
  // This and the three below look the component up at each call and use it unchecked, so a player
  // has to be in the world.
  Controller& ctl() { return *game.player().getComponent<Controller>(); }
  PowerManager& pm() { return *game.player().getComponent<PowerManager>(); }
  HealthManager& hm() { return *game.player().getComponent<HealthManager>(); }
  Animator& ani() { return *game.player().getComponent<Animator>(); }
  // Presses a key and waits until the attack it started has ended.
  int strike(Key key) {
    game.tap(key);
    // Read straight after the tap, while the attack is still on; 0 means that the press was
    // refused. The 300-frame limit below keeps a stuck attack from hanging the test, and the two
    // extra frames let the stance return before the next press.
    int started = ctl().UseAttack;
    for (int i = 0; i < 300 && ctl().UseAttack != 0; ++i) game.frames(1);
    game.frames(2);
    return started;
  }
  std::vector<std::string> clips(const std::string& prefix) {
    std::vector<std::string> out;
    // The log is not cleared here, so the result holds each matching clip played so far, in order.
    // rfind with position 0 tests for a prefix: "strike" finds strike1 to strike3.
    for (const auto& s : game.audio.log())
      if (s.clip.rfind(prefix, 0) == 0) out.push_back(s.clip);
    return out;
  }
  // An enemy of either health kind standing at x, with its health-bar child.
  GameObject* enemy(const std::string& tag, float x, const std::string& name = "Foe") {
    GameObject* e = game.world.createObject(name);
    e->setTag(tag);
    e->setLayer(Layers::index("Enemy"));
    // The box is 2 high, so a centre at y 1 rests its foot on the ground at y 0.
    e->setPosition({x, 1});
    e->addComponent<BoxCollider>()->setSize({0.8f, 2});
    // The two kinds differ in their health component and in the name of the child that carries the
    // damage numbers, "HealthBar" or "Health Bar". Health is set far above any blow dealt here, so
    // no enemy dies and the loss can be read exactly.
    if (tag == "Enemys") {
      auto* h = e->addComponent<EnemysHealth>();
      h->TotalHealth = h->CurrentHealth = 100000;
      game.world.createObject("Bar", game.world.createObject("HealthBar", e));
    } else {
      auto* h = e->addComponent<EnmitysHealth>();
      h->TotalHealth = h->CurrentHealth = 100000;
      game.world.createObject("Health Bar", e);
    }
    return e;
  }
  // Only for objects that carry one of the two health components; with neither, the second lookup
  // would give null.
  int lost(GameObject* e) {
    if (auto* h = e->getComponent<EnemysHealth>()) return h->TotalHealth - h->CurrentHealth;
    auto* h = e->getComponent<EnmitysHealth>();
    return h->TotalHealth - h->CurrentHealth;
  }
  GameWorld game;
};

TEST_F(Combat, TheJComboCyclesAndPlaysItsStrikesInOrder) {
  std::vector<int> attacks;
  for (int i = 0; i < 4; ++i) attacks.push_back(strike(Key::J));
  EXPECT_THAT(attacks, ElementsAre(1, 2, 3, 1));
  EXPECT_THAT(clips("strike"), ElementsAre("strike1", "strike2", "strike3", "strike1"));
  // Four strikes are one full round of three and the first of the next, so the counter stands at
  // 2, the strike that would follow.
  EXPECT_EQ(ctl().AttackJ, 2);
}

TEST_F(Combat, KCountsFiveFiveSixAndIgnoresPressesDuringAnAttack) {
  std::vector<int> attacks;
  for (int i = 0; i < 4; ++i) attacks.push_back(strike(Key::K));
  EXPECT_THAT(attacks, ElementsAre(5, 5, 6, 5));
  game.tap(Key::K);
  ASSERT_EQ(ctl().UseAttack, 5);
  game.tap(Key::K);  // during the attack: neither started nor counted
  // Five presses count and three make a round, 5 - 3 = 2. The sixth came during an attack and must
  // not move the counter.
  EXPECT_EQ(ctl().AttackK, 2);
}

TEST_F(Combat, AnAttackCostingExactlyThePowerStartsAndLeavesNothing) {
  // The costs are indexed from 0 and attacks are numbered from 1, so attack 7 has its cost at
  // index 6.
  int cost = pm().SkillPower[6];
  pm().CurrentPower = cost;
  ctl().handleAttack(7);
  EXPECT_EQ(ctl().UseAttack, 7);
  EXPECT_EQ(pm().CurrentPower, 0);
  // The first attack has to end here. Otherwise the second call would be refused for coming during
  // an attack, and would say nothing about the missing power.
  ctl().EndAttack();
  pm().CurrentPower = cost - 1;
  ctl().handleAttack(7);
  EXPECT_EQ(ctl().UseAttack, 0);  // refused: nothing changes
  EXPECT_EQ(pm().CurrentPower, cost - 1);
}

TEST_F(Combat, ASkillHoldsThePoseForItsPauseThenEnds) {
  ctl().WaitAttack5 = 0.4f;
  ctl().handleAttack(5);
  // Starts the pause that WaitAttack5 sets: the animator stands still, and the attack is still on
  // after 0.3 seconds but over after 0.45, with the animator's speed back at 1.
  ctl().Effects(5);
  EXPECT_EQ(ani().speed, 0);
  game.seconds(0.3f);
  EXPECT_EQ(ctl().UseAttack, 5);
  game.seconds(0.15f);
  EXPECT_EQ(ctl().UseAttack, 0);
  EXPECT_EQ(ani().speed, 1);
}

TEST_F(Combat, FixAttack7KeepsTheBeamGoingAfterItsPause) {
  ctl().FixAttack7 = true;
  ctl().handleAttack(7);
  ctl().Effects(7);
  // Well past the pause, the attack is still on: with FixAttack7 set it takes an EndAttack call to
  // finish it.
  game.seconds(1.5f);
  EXPECT_EQ(ctl().UseAttack, 7);
  ctl().EndAttack();
  EXPECT_EQ(ani().getInt("Attacks"), 0);
}

TEST(CombatShadow, TheBeamsShadowHidesBridgesUntilTheAttackEnds) {
  GameWorld game;
  std::string scene = level(false);
  // The last "]}" closes the scene's object list, so the plank becomes its final object. Searching
  // from the front would stop at the end of some component list instead.
  scene.insert(scene.rfind("]}"), R"(, {"name": "plank", "tag": "Bridge", "position": [5, 2]})");
  game.load(scene);
  game.frames(10);
  auto& ctl = *game.player().getComponent<Controller>();
  ASSERT_TRUE(ctl.UseShadow);
  ctl.handleAttack(7);
  EXPECT_FALSE(game.world.findByPath("plank")->activeSelf());
  EXPECT_NE(game.world.find(ctl.Shadow.name + "(Clone)"), nullptr);
  ctl.EndAttack();
  game.frames(1);
  EXPECT_TRUE(game.world.findByPath("plank")->activeSelf());
  EXPECT_EQ(game.world.find(ctl.Shadow.name + "(Clone)"), nullptr);
}

TEST_F(Combat, TheDashLocksRunningUntilItSlowsToAStop) {
  ctl().handleAttack(1);
  ctl().WalkAttack(0.1f);
  game.frames(2);
  EXPECT_TRUE(ctl().LockX);
  EXPECT_FLOAT_EQ(game.player().getComponent<Body>()->velocity().x, 30);
  // The lock should last 0.1 seconds plus 31 frames, about 0.617. Two frames have already run, so
  // this check falls at about 0.6 seconds, just before the end, and the next at about 0.7, just
  // after it.
  game.seconds(0.1f + 31 / 60.f - 0.05f);
  EXPECT_TRUE(ctl().LockX);
  game.seconds(0.1f);
  EXPECT_FALSE(ctl().LockX);
}

// The next press in any frame around the end of the combo's third strike, or
// right after the charge key's release has cut the strike short, never
// leaves a fighter in the attack: each is back in its stance and runs.
TEST(ComboEnd, EveryFighterComesBackToItsStanceWhenTheNextPressLands) {
  constexpr int kFighters = 5;
  for (int fighter = 0; fighter < kFighters; ++fighter) {
    // The first two strikes, then the third J; `thirdTap` runs once per frame of the third strike.
    auto combo = [&](GameWorld& game, const std::function<void(int frame)>& thirdTap) {
      // Set before the load, since the fighter is created from this preference when the level
      // starts.
      game.prefs.setInt("Character", fighter);
      game.load(level(false));
      game.frames(30);
      auto& ctl = *game.player().getComponent<Controller>();
      for (int strike = 0; strike < 2; ++strike) {
        game.tap(Key::J);
        for (int i = 0; i < 300 && ctl.UseAttack != 0; ++i) game.frames(1);
      }
      game.tap(Key::J);
      for (int frame = 0; frame < 120; ++frame) {
        // Runs before the frame advances, so a key pressed in it already acts in that frame.
        thirdTap(frame);
        game.frames(1);
      }
    };
    // A first run without extra presses measures how many frames this fighter's third strike
    // lasts. The presses below are placed relative to that length, as it can differ between
    // fighters.
    int length = 0;
    {
      GameWorld game;
      combo(game, [&](int) {
        if (game.player().getComponent<Controller>()->UseAttack == 3) ++length;
      });
      // Also keeps the ranges below valid: the earliest press is at length - 6, which must not
      // fall before frame 0.
      ASSERT_GT(length, 10) << "fighter " << fighter;
    }
    struct Case {
      const char* what;
      int cut;  // the frame the charge key is let go, or -1
      int at;   // the frame of the next press
      Key next;
    };
    std::vector<Case> cases;
    // Ten frames around the end, with both keys. A strike of 40 frames gets presses at frames 34
    // to 43, 20 cases in all.
    for (int at = length - 6; at <= length + 3; ++at) {
      cases.push_back({"J", -1, at, Key::J});
      cases.push_back({"K", -1, at, Key::K});
    }
    // Cuts the strike at frames 1, 4, 7 and so on, trying every third frame to limit the number of
    // runs.
    for (int cut = 1; cut < length; cut += 3) cases.push_back({"J after the charge key's release", cut, cut + 1, Key::J});
    for (const Case& c : cases) {
      SCOPED_TRACE("fighter " + std::to_string(fighter) + ", " + c.what + " at frame " + std::to_string(c.at) +
                   " of the third strike (" + std::to_string(length) + " long)");
      GameWorld game;
      combo(game, [&](int frame) {
        // A cut of -1 matches no frame, so those cases skip this. Holding and releasing the charge
        // key runs one frame of its own, in addition to the one the loop runs afterwards.
        if (frame == c.cut) {
          game.hold(Key::I);
          game.frames(1);
          game.hold(Key::I, false);
        }
        if (frame == c.at) game.hold(c.next);
        if (frame == c.at + 1) game.hold(c.next, false);
      });
      auto& ctl = *game.player().getComponent<Controller>();
      auto& ani = *game.player().getComponent<Animator>();
      EXPECT_EQ(ctl.UseAttack, 0);
      EXPECT_EQ(ani.currentState(), "Idlea");
      EXPECT_EQ(ani.speed, 1);
      EXPECT_FALSE(ctl.LockX);
      // Clear flags alone could hide a fighter that is still stuck, so it also has to cover more
      // than one unit to the left within a quarter of a second.
      float x = game.player().position().x;
      game.hold(Key::A);
      game.seconds(0.25f);
      EXPECT_LT(game.player().position().x, x - 1) << "runs";
    }
  }
}

TEST_F(Combat, HoldingTheChargeRefillsPowerUntilReleased) {
  pm().CurrentPower = 300;
  game.hold(Key::I);
  game.seconds(1);
  EXPECT_EQ(ctl().UseAttack, 4);
  EXPECT_TRUE(ctl().plusPW);
  EXPECT_GT(pm().CurrentPower, 600);
  game.hold(Key::I, false);
  game.frames(3);
  EXPECT_EQ(ctl().UseAttack, 0);
  // Taken after the release has been handled; power that still rose from here would mean that the
  // refill had outlived the charge.
  int after = pm().CurrentPower;
  game.seconds(0.5f);
  EXPECT_EQ(pm().CurrentPower, after);  // the refill stopped with the charge
  ASSERT_FALSE(clips("charge_loop").empty());
  EXPECT_FALSE(game.player().getComponents<AudioSource>()[0]->isPlaying());
}

TEST_F(Combat, HitsHurtAndKnockBackUnlessLocked) {
  // Health goes from 1000 to 900, which scales the life bar to 0.9, and the push is direction
  // times knock-back, -1 * 5 = -5.
  hm().MinusHealth({.damage = 100, .direction = -1, .knockBack = 5, .effectOffset = {0, 1}});
  EXPECT_EQ(hm().currentHealth, 900);
  EXPECT_FLOAT_EQ(game.player().getComponent<Body>()->velocity().x, -5);
  EXPECT_NE(game.world.find("HitSpark(Clone)"), nullptr);
  EXPECT_FLOAT_EQ(game.find("Life")->localScale().x, 0.9f);
  game.frames(10);
  // With running locked the hit still costs health, 900 to 800, but may not change the velocity.
  // With health locked the next hit costs nothing.
  ctl().LockX = true;
  Vec2 before = game.player().getComponent<Body>()->velocity();
  hm().MinusHealth({.damage = 100, .direction = 1, .knockBack = 15, .showEffect = false});
  EXPECT_EQ(game.player().getComponent<Body>()->velocity(), before);
  hm().lockHealth = true;
  hm().MinusHealth({.damage = 100, .showEffect = false});
  EXPECT_EQ(hm().currentHealth, 800);
  hm().lockHealth = false;
  hm().PlusHealth(100);
  // 800 + 100 + 1000 would be 1900, so this checks that healing stops at the full 1000.
  hm().PlusHealth(1000);
  EXPECT_EQ(hm().currentHealth, 1000);
}

TEST_F(Combat, TwoLethalHitsInOneFramePlayOneDeathSound) {
  hm().MinusHealth({.damage = 1000, .showEffect = false});
  // This hit finds her already dead: health has to stay at 0 and not go negative, and no second
  // death sound may start.
  hm().MinusHealth({.damage = 1000, .showEffect = false});
  EXPECT_TRUE(hm().dead);
  EXPECT_EQ(hm().currentHealth, 0);
  EXPECT_FLOAT_EQ(game.find("Life")->localScale().x, 0);
  EXPECT_EQ(clips("death").size(), 1u);
}

TEST_F(Combat, DyingWithThreeHeartsComesBackWithTwoAtTheCheckpoint) {
  // The checkpoint differs from both the start point and the place of death, so ending near x -5
  // shows that it was used.
  Library::run().SavePosition = {-5, 0.1f};
  game.player().setPosition({3, 0.1f});
  auto* body = game.player().getComponent<SpriteRenderer>();
  const SortingLayer standing = body->sortingLayer;
  const int order = body->orderInLayer;
  GameObject* badge = game.player().findChild("StarBadge(Clone)");
  ASSERT_NE(badge, nullptr);
  hm().MinusHealth({.damage = 1000, .showEffect = false});
  game.frames(10);
  // Dead, the body lies behind the ground (as the decor does) and the badge goes.
  EXPECT_EQ(body->sortingLayer, SortingLayer::named("Default"));
  EXPECT_LT(body->orderInLayer, 0);
  EXPECT_FALSE(badge->activeSelf());
  // Covers the death and the return; layer, order and badge must then match what was noted before
  // the hit.
  game.seconds(5);
  EXPECT_EQ(body->sortingLayer, standing);
  EXPECT_EQ(body->orderInLayer, order);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(Library::heart(), 2);
  EXPECT_EQ(game.find("THeart")->getComponent<UIText>()->text, "02");
  EXPECT_FALSE(hm().dead);
  EXPECT_EQ(hm().currentHealth, 1000);
  EXPECT_NEAR(game.player().position().x, -5, 0.01);
  EXPECT_TRUE(game.player().activeSelf());
}

TEST_F(Combat, TheLastHeartOpensTheLoseMenuAndAVideoRevivesOnce) {
  Library::run().Myheart = 1;
  // The reference is kept over the whole test: the player is only switched off when the last heart
  // goes, and the same object is switched on again.
  GameObject& player = game.player();
  player.getComponent<HealthManager>()->MinusHealth({.damage = 1000, .showEffect = false});
  game.seconds(5);
  GameObject* lose = game.world.findByPath("Information/Lose Menu");
  EXPECT_TRUE(lose->activeSelf());
  EXPECT_FALSE(player.activeSelf());
  EXPECT_EQ(Library::heart(), 0);
  EXPECT_EQ(AudioListener::volume(), 0);

  game.find("Information")->getComponent<Information>()->ShowVideoADS();
  game.frames(5);  // the video's result comes from the ad network
  EXPECT_TRUE(player.activeSelf());
  EXPECT_EQ(Library::heart(), 1);
  EXPECT_EQ(player.getComponent<HealthManager>()->currentHealth, 1000);
  EXPECT_FALSE(lose->activeSelf());
  // The offer to continue is gone after one use, so the menu cannot give a second revival.
  EXPECT_FALSE(game.world.findByPath("Information/Lose Menu/Continue")->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(player.findChild("StarBadge(Clone)")->activeSelf());
  EXPECT_EQ(player.getComponent<SpriteRenderer>()->sortingLayer, SortingLayer::named("Characters"));
}

TEST_F(Combat, DamageRollsAndCriticalOdds) {
  // With lucky at 1 each roll is critical, 150 to 179 percent. On a base of 100 the damage equals
  // the percentage.
  Library::run().lucky = 1;
  for (int i = 0; i < 100; ++i) {
    auto [percent, damage] = DamesManager::HandleNumberMinus(100);
    ASSERT_GE(percent, 150);
    ASSERT_LE(percent, 179);
    ASSERT_EQ(damage, percent);
  }
  // So large a value makes a critical all but impossible within 100 rolls, leaving 80 to 119
  // percent. On a base of 1 the division drops the fraction: 119 percent gives 1, 99 percent gives
  // 0.
  Library::run().lucky = 1 << 30;
  for (int i = 0; i < 100; ++i) {
    auto [percent, damage] = DamesManager::HandleNumberMinus(1);
    ASSERT_GE(percent, 80);
    ASSERT_LE(percent, 119);
    ASSERT_EQ(damage, percent >= 100 ? 1 : 0);
  }
}

TEST_F(Combat, AStrikeHitsEachEnemyInReachOnce) {
  auto& dm = *game.player().getComponent<DamesManager>();
  GameObject* near = enemy("Enmitys", 0.9f);
  GameObject* twoColliders = enemy("Enemys", 1.5f);
  // A second collider on the same enemy, also in reach, so that a strike which counted colliders
  // would hit this enemy twice.
  twoColliders->addComponent<BoxCollider>()->setOffset({0.3f, 0});
  GameObject* behind = enemy("Enmitys", -1.2f);
  game.frames(2);
  ctl().CurrentAttack = 3;  // not single, reach 1.9 at level 2
  dm.HandleDames();
  EXPECT_GT(lost(near), 0);
  EXPECT_GT(lost(twoColliders), 0);
  // The factor 2 and the division by 2 cancel out, so the limit is one more than the largest
  // single roll: with a base of 100, the loss must be below 180.
  EXPECT_LT(lost(twoColliders), 2 * int(1.79f * dm.baseDamage(2)) / 2 + 1);
  EXPECT_EQ(lost(behind), 0);
  EXPECT_NE(near->findChild("Health Bar/DamageNumber(Clone)"), nullptr);
  EXPECT_NE(twoColliders->findChild("HealthBar/DamageNumber(Clone)"), nullptr);
}

// A finisher, a blast or a beam shakes the view lightly when it lands, on
// either kind of enemy; the lighter strikes and shots do not.
TEST_F(Combat, HeavyBlowsShakeTheViewAndAJabDoesNot) {
  auto& dm = *game.player().getComponent<DamesManager>();
  // The test level's camera has no MainCamera, so the shaking part is added here.
  auto* view = game.find("Main Camera")->addComponent<MainCamera>();
  struct Case { const char* what; int attack; bool skill, shakes; };
  for (const char* tag : {"Enemys", "Enmitys"}) {
    GameObject* foe = enemy(tag, 0.9f);
    game.frames(2);
    for (const Case& c : {Case{"jab", 1, false, false}, Case{"second strike", 2, false, false},
                          Case{"finisher", 3, false, true}, Case{"energy shot", 5, true, false},
                          Case{"blast", 6, true, true}, Case{"beam", 7, true, true}}) {
      // Ends the shake of the case before, which would otherwise carry over into one that should
      // not shake.
      view->StopShake();
      ctl().CurrentAttack = c.attack;
      // Skills deal their damage to a given collider and take an index from 0, so attack 7 passes
      // 6; plain strikes look for their targets themselves, using CurrentAttack.
      if (c.skill) {
        dm.HandleDamageIndex(*foe->getComponent<BoxCollider>(), c.attack - 1);
      } else {
        dm.HandleDames();
      }
      EXPECT_EQ(view->IsShake, c.shakes) << tag << " " << c.what;
      if (c.shakes) {
        EXPECT_LE(view->Shake, 0.1f) << "lightly";
      }
    }
    game.world.destroy(foe);
    game.frames(1);
  }
}

TEST_F(Combat, ASingleStrikeStopsAtTheFirstEnemyPastOtherThings) {
  auto& dm = *game.player().getComponent<DamesManager>();
  GameObject* crate = game.world.createObject("crate");
  // Nearer than both enemies but without an enemy's tag, so the strike has to pass over it and not
  // spend its single hit there.
  crate->setPosition({0.6f, 1});
  crate->addComponent<BoxCollider>()->setSize({0.3f, 2});
  GameObject* first = enemy("Enmitys", 1.0f);
  GameObject* second = enemy("Enmitys", 1.3f);
  GameObject* bare = game.world.createObject("bare");  // no health bar: no number
  game.frames(2);
  ctl().CurrentAttack = 1;  // single
  dm.HandleDames();
  EXPECT_GT(lost(first), 0);
  EXPECT_EQ(lost(second), 0);
  (void)bare;
}

TEST_F(Combat, NumbersShowTheRollAndCriticalsStandHigher) {
  GameObject* e = enemy("Enmitys", 1.0f);
  game.frames(2);
  auto& dm = *game.player().getComponent<DamesManager>();
  // Forces a critical, which fixes the text's first line and, with a base of 100, a damage of
  // three digits.
  Library::run().lucky = 1;
  dm.HandledMinus(nullptr, *e->getComponent<BoxCollider>(), 100);
  game.frames(1);
  GameObject* number = e->findChild("Health Bar/DamageNumber(Clone)");
  ASSERT_NE(number, nullptr);
  const std::string& text = number->getComponent<UIText>()->text;
  EXPECT_EQ(text.rfind("Critical\n-", 0), 0u) << text;
  EXPECT_EQ(text.size(), std::string("Critical\n-").size() + 5);  // damage 150..179, two random digits
  // The number removes itself within a second, so numbers do not pile up under the health bar.
  game.seconds(1);
  EXPECT_EQ(e->findChild("Health Bar/DamageNumber(Clone)"), nullptr);

  // An enemy without a health-bar child: the hit has to cost it health all the same, and no number
  // may be hung on the enemy itself.
  GameObject* bare = game.world.createObject("bare");
  bare->setTag("Enmitys");
  bare->addComponent<BoxCollider>();
  auto* h = bare->addComponent<EnmitysHealth>();
  game.frames(1);
  dm.HandledMinus(nullptr, *bare->getComponent<BoxCollider>(), 10);
  EXPECT_LT(h->CurrentHealth, h->TotalHealth);
  EXPECT_EQ(bare->childCount(), 0);
}

}  // namespace
}  // namespace wf::test
