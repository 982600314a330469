// The power meter, its two levels, the roster spawn and the sound channels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "src/core/Library.h"
#include "src/player/ConfigLevel.h"
#include "src/player/Controller.h"
#include "src/player/DamesManager.h"
#include "src/player/PowerManager.h"
#include "src/player/SoundPlayer.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

const char* kLevel = R"({"name": "level2", "objects": [
    {"name": "Config", "components": [{"type": "Config", "Character": ["Nova"]}]},
    {"name": "sp0", "position": [0, 0.05]},
    {"name": "ground", "tag": "Ground", "layer": "Ground", "position": [0, -1],
     "components": [{"type": "BoxCollider", "size": [80, 2]}]},
    {"template": "LevelHUD"}, {"template": "SoundEffects"}, {"template": "LifeEffect"}]})";

class Power : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(kLevel);
    game.frames(10);
  }
  PowerManager& pm() { return *game.player().getComponent<PowerManager>(); }
  // A bar shows its fill as its horizontal scale, from 0 for empty to 1 for full.
  float barX(const char* name) { return game.find(name)->localScale().x; }
  GameWorld game;
};

TEST_F(Power, StartsFullAtLevelTwoWithBothSegmentsFull) {
  EXPECT_EQ(pm().CurrentLevel, 2);
  EXPECT_EQ(game.player().getComponent<Animator>()->currentController()->name(), "nova2");
  EXPECT_EQ(pm().SkillPower, game.player().getComponent<ConfigLevel>()->SkillPowers2);
  EXPECT_FLOAT_EQ(barX("power"), 1);
  EXPECT_FLOAT_EQ(barX("power (1)"), 1);
}

// A cost is paid if it is no more than the power left. A refused cost changes nothing, so the
// power does not go below 0.
TEST_F(Power, CostEqualToThePowerIsPaidAndLeavesNothing) {
  pm().CurrentPower = 300;
  EXPECT_TRUE(pm().UsePower(300));
  EXPECT_EQ(pm().CurrentPower, 0);
  EXPECT_FALSE(pm().UsePower(1));
  EXPECT_EQ(pm().CurrentPower, 0);
}

TEST_F(Power, DrainShowsTheCostInTwentyStepsOrAtOnceWhenSmall) {
  pm().UsePower(400);  // step 20
  game.frames(1);
  // 400 / 20 gives a step of 20, so one frame takes the shown power from 1000 to 980 and twenty
  // frames bring it to 600.
  EXPECT_EQ(pm().CurrentDefPower, 980);
  game.frames(30);
  EXPECT_EQ(pm().CurrentDefPower, 600);
  EXPECT_FLOAT_EQ(barX("power"), 1);
  // The meter runs from 0 to 2, with 500 power to a bar: 600 is 1.2, which fills the first bar and
  // a fifth of the second.
  EXPECT_NEAR(barX("power (1)"), 0.2f, 1e-5);

  // 10 / 20 is 0 in whole numbers, and a drain with that step would never arrive, so the full cost
  // is shown in one go.
  pm().UsePower(10);  // step 0: shown at once
  game.frames(1);
  EXPECT_EQ(pm().CurrentDefPower, 590);
}

TEST_F(Power, AFreeAttackDuringADrainLetsTheMeterReachThePower) {
  Controller& ctl = *game.player().getComponent<Controller>();
  ctl.handleAttack(5);  // a K shot
  int paid = pm().CurrentPower;
  game.frames(5);
  // The free attack has to come in the middle of a drain; had the meter already arrived, the
  // checks after it would prove nothing.
  ASSERT_GT(pm().CurrentDefPower, paid);  // still draining
  ctl.EndAttack();
  ctl.handleAttack(1);  // the combo costs nothing
  EXPECT_EQ(pm().CurrentPower, paid);
  game.frames(40);
  EXPECT_EQ(pm().CurrentDefPower, paid);
  EXPECT_FALSE(pm().IsAniMinus);
  // The first bar takes the meter up to 1 and the second takes the rest: 1.2 gives 1 and 0.2,
  // while 0.8 gives 0.8 and 0.
  float m = pm().meter(paid);
  EXPECT_NEAR(barX("power"), std::min(m, 1.f), 1e-5);
  EXPECT_NEAR(barX("power (1)"), m > 1 ? m - 1 : 0.f, 1e-5);

  // A paid attack during a drain drains on from what the meter shows.
  ctl.EndAttack();
  ctl.handleAttack(5);
  game.frames(3);
  int shown = pm().CurrentDefPower;
  ctl.EndAttack();
  ctl.handleAttack(5);
  game.frames(1);
  // The meter may not jump back up when the second cost comes in, nor skip straight to the new
  // power.
  EXPECT_LE(pm().CurrentDefPower, shown);
  EXPECT_GT(pm().CurrentDefPower, pm().CurrentPower);
  game.frames(40);
  EXPECT_EQ(pm().CurrentDefPower, pm().CurrentPower);
}

// The level holds its value between the two limits, so it can't flicker. Going down, 999 and 501
// keep level 2 and 500 drops to 1; going up, 999 keeps level 1 and 1000 restores 2.
TEST_F(Power, LevelRisesOnlyWhenFullAndFallsOnlyAtHalf) {
  pm().UsePower(1);
  game.frames(40);
  EXPECT_EQ(pm().CurrentLevel, 2);
  pm().UsePower(498);  // 501 left
  game.frames(40);
  EXPECT_EQ(pm().CurrentLevel, 2);
  pm().UsePower(1);  // 500: half
  game.frames(40);
  EXPECT_EQ(pm().CurrentLevel, 1);
  EXPECT_EQ(game.player().getComponent<Animator>()->currentController()->name(), "nova");
  // The damage table is swapped together with the animator, so both have to match the level.
  EXPECT_EQ(game.player().getComponent<DamesManager>()->dames, game.player().getComponent<ConfigLevel>()->Dames1);
  pm().PlusPower(499);
  game.frames(5);
  EXPECT_EQ(pm().CurrentLevel, 1);  // 999
  pm().PlusPower(1);
  game.frames(5);
  EXPECT_EQ(pm().CurrentLevel, 2);
}

TEST_F(Power, LevelWaitsForTheAttackToEnd) {
  auto& ctl = *game.player().getComponent<Controller>();
  pm().CurrentPower = 400;
  ctl.UseAttack = 5;
  // CurrentPower was set directly, so the meter has to be told by hand. 400 is 0.8, below one full
  // bar, which calls for level 1, but UseAttack is not 0 and holds the change back.
  pm().UpdataUI(pm().meter(400), false);
  game.frames(10);
  EXPECT_EQ(pm().CurrentLevel, 2);
  ctl.UseAttack = 0;
  game.frames(2);
  EXPECT_EQ(pm().CurrentLevel, 1);
}

TEST_F(Power, FullPowerHalvesSkillCostsForThirtySecondsOfActivePlay) {
  auto& cl = *game.player().getComponent<ConfigLevel>();
  std::vector<int> one = cl.SkillPowers1, two = cl.SkillPowers2;
  // What the full-power pickup does.
  PowerManager& power = pm();
  // Halves in whole numbers, so an odd cost loses its half. The old tables are kept above because
  // the end of the bonus must restore them exactly; doubling could not.
  power.HalveSkillCosts();
  EXPECT_EQ(cl.SkillPowers1[4], one[4] / 2);
  power.CloseMaxPower(0);
  game.seconds(10.05f);
  EXPECT_EQ(power.CountTimeMaxPower, 10);
  power.gameObject().setActive(false);
  game.seconds(5);
  power.gameObject().setActive(true);
  // The 5 s spent inactive don't count: 10.05 + 19.9 is 29.95 s of play, so the count stands at
  // 29, and the next 0.2 s pass the thirtieth second and end the bonus.
  game.seconds(19.9f);
  EXPECT_EQ(power.CountTimeMaxPower, 29);
  game.seconds(0.2f);
  EXPECT_EQ(power.CountTimeMaxPower, 0);
  EXPECT_EQ(cl.SkillPowers1, one);
  EXPECT_EQ(cl.SkillPowers2, two);
}

TEST_F(Power, StarLevelScalesDamageAndSetsTheCriticalOdds) {
  auto& cl = *game.player().getComponent<ConfigLevel>();
  EXPECT_EQ(cl.NameCharacter, "Nova");
  EXPECT_EQ(Library::run().lucky, 10);
  EXPECT_EQ(cl.Dames1[0], 48);  // 60 at 80 %
  // The last attack's base is 420, and 80 % of it is 336.
  EXPECT_EQ(cl.Dames1[6], 336);
  GameObject* badge = game.player().findChild("StarBadge(Clone)");
  ASSERT_NE(badge, nullptr);
  EXPECT_NEAR(badge->position().y - game.player().position().y, 1.2f, 1e-4);
}

TEST(Roster, SpawnsTheStoredCharacterWithItsStars) {
  GameWorld game;
  // The stars must be stored before the level loads, because the damage table is scaled when the
  // fighter is spawned.
  game.prefs.setInt("StarPlayer_Nova", 5);
  game.load(kLevel);
  auto& cl = *game.player().getComponent<ConfigLevel>();
  EXPECT_EQ(Library::run().lucky, 6);
  EXPECT_EQ(cl.Dames1[0], 72);  // 60 at 120 %
  EXPECT_EQ(game.player().parent()->name(), "Nova(Clone)");
  EXPECT_EQ(Library::run().SavePosition, game.find("sp0")->position());  // the first respawn point
  EXPECT_NE(game.find("Temp"), nullptr);
}

TEST(Roster, InactiveConfigStillMakesTemp) {
  GameWorld game;
  game.load(R"({"objects": [{"name": "Config", "components": [{"type": "Config", "Active": false}]}]})");
  EXPECT_EQ(game.find("Player"), nullptr);
  EXPECT_NE(game.find("Temp"), nullptr);
}

// Stars 1, 2, 3 and 5 stand for 80, 90, 100 and 120 %, and the result is cut, not rounded: 125 at
// 90 % is 112.5 and becomes 112.
TEST(DamageScaling, TruncatesEachStar) {
  struct Case { int base, star, scaled; };
  // 420, 105 and 115 are shipped figures that single precision (or dividing first) cut by one.
  for (Case c : {Case{125, 1, 100}, Case{125, 2, 112}, Case{100, 3, 100}, Case{100, 5, 120}, Case{420, 3, 420},
                 Case{105, 3, 105}, Case{115, 3, 115}, Case{560, 2, 504}}) {
    GameWorld game;
    game.prefs.setInt("StarPlayer_Nova", c.star);
    Template t = Templates::get("Nova");
    // The fighter itself is the first child under the template's root. Its Dames1 is replaced by a
    // list of one base value, so entry 0 is the only one to check after the load.
    for (auto& comp : t.root.children[0].components)
      if (comp.type->name == "ConfigLevel")
        for (auto& [field, value] : comp.fields)
          if (field->name == "Dames1") value = Json::array({c.base});
    t.name = "Nova";
    Templates::add(t);
    game.load(kLevel);
    EXPECT_EQ(game.player().getComponent<ConfigLevel>()->Dames1[0], c.scaled) << c.base << " at star " << c.star;
    // The store outlasts this GameWorld, so the altered Nova has to go or it would reach the next
    // case and later tests.
    Templates::clear();
  }
}

TEST_F(Power, ChannelsReplaceTheirOwnClipOnly) {
  auto& sp = *game.player().getComponent<SoundPlayer>();
  auto channels = game.player().getComponents<AudioSource>();
  // The arguments are the clip's index, whether it loops, and the channel, which counts the
  // player's AudioSource components in order.
  sp.PlaySound(0, false, 0);
  sp.PlaySound(1, false, 0);  // a second strike cuts the first
  EXPECT_EQ(channels[0]->clip.name(), "strike2");
  sp.PlaySound(7, false, 1);  // the jump uses its own channel
  EXPECT_EQ(channels[0]->clip.name(), "strike2");
  EXPECT_TRUE(channels[0]->isPlaying());
  sp.PlaySound(3, true, 0);
  EXPECT_TRUE(sp.IsLoop);
  EXPECT_TRUE(channels[0]->loop);
  sp.PlaySound(42, false, 0);  // out of range: nothing, no fault
  // The channel is checked as well as the clip: clip 0 is valid, but channel 9 is not, so channel
  // 0 keeps its loop.
  sp.PlaySound(0, false, 9);
  EXPECT_EQ(channels[0]->clip.name(), "charge_loop");
}

}  // namespace
}  // namespace wf::test
