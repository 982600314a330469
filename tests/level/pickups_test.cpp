// Pickups: hearts (carried and lying), health, power and full power, the
// seven orbs and the portal the seventh opens, enemies that carry orbs, and
// the dragon's chest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIText.h"
#include "level/LevelScene.h"
#include "src/bosses/CallHole.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/level/Heart.h"
#include "src/level/Plus.h"
#include "src/level/Wishorb.h"
#include "src/level/hole.h"
#include "src/player/ConfigLevel.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "src/player/PowerManager.h"
#include "src/player/SoundPlayer.h"

namespace wf::test {
namespace {

std::vector<GameObject*> named(World& world, const std::string& name) {
  std::vector<GameObject*> out;
  for (GameObject* o : world.allObjects())
    if (o->name() == name && !o->removing()) out.push_back(o);
  return out;
}

std::string hudText(GameWorld& game, const char* name) { return game.find(name)->getComponent<UIText>()->text; }

// Clips started on the pickups' channel of "Sound Effects".
std::vector<std::string> pickupSounds(GameWorld& game) {
  // Filtering by channel as well as object keeps other effects out, so tests can compare the exact
  // list of pickup sounds.
  std::vector<std::string> out;
  for (const auto& entry : game.audio.log())
    if (entry.object == "Sound Effects" && entry.channel == SoundEffects::kPickupChannel) out.push_back(entry.clip);
  return out;
}

class Pickups : public ::testing::Test {
 protected:
  Pickups() : s(1) {}
  PowerManager& pm() { return *s.game.player().getComponent<PowerManager>(); }
  ConfigLevel& config() { return *s.game.player().getComponent<ConfigLevel>(); }
  LevelScene s;
};

TEST_F(Pickups, AHeartLyingInTheLevelAddsOneAndGoesAway) {
  s.spawn("Heart", {4, 0});
  s.walkTo({4, 0.05f});
  // A run starts with three hearts, so one more makes four; the HUD pads it to two digits.
  EXPECT_EQ(Library::heart(), 4);
  EXPECT_EQ(hudText(s.game, "THeart"), "04");
  EXPECT_TRUE(named(s.game.world, "Heart(Clone)").empty());
  EXPECT_THAT(pickupSounds(s.game), ::testing::ElementsAre("heart"));
}

TEST_F(Pickups, AHeartCarriedByAnEnemyDropsWhereItDiedOnceTheEnemyIsGone) {
  GameObject* enemy = s.game.world.createObject("fighter");
  enemy->setTag("Enemys");
  enemy->setPosition({6, 0});
  auto* health = enemy->addComponent<EnemysHealth>();
  // Spawned as the enemy's child, so it moves along with the enemy while that lives.
  s.game.world.spawn("HeartDropper", {6, 0.5f}, 0, enemy);
  s.game.frames(2);
  s.walkTo({6, 0.05f});  // riding a living enemy, it gives nothing
  EXPECT_EQ(Library::heart(), 3);
  s.walkTo({-6, 0.05f});
  // Moved so that the place of death, x 7, differs from the spawn place 6 and from the later place
  // 8. The heart's position then tells which one was used.
  enemy->setPosition({7, 0});
  health->ChangedHealth(-5000);
  s.game.frames(2);
  GameObject* dropper = s.game.world.find("HeartDropper(Clone)");
  ASSERT_TRUE(dropper);
  // It has left its parent, so destroying the enemy does not take the dropper along before the
  // heart has dropped.
  EXPECT_EQ(dropper->parent(), nullptr);
  EXPECT_TRUE(named(s.game.world, "Heart(Clone)").empty()) << "the enemy still lies there";
  enemy->setPosition({8, 0});  // pushed after its death: the heart drops where it died
  s.game.world.destroy(enemy);
  s.game.frames(2);
  auto hearts = named(s.game.world, "Heart(Clone)");
  ASSERT_EQ(hearts.size(), 1u);
  EXPECT_EQ(hearts[0]->position(), Vec2(7, 0));
  EXPECT_FALSE(s.game.world.find("HeartDropper(Clone)"));
  s.walkTo({7, 0.05f});
  EXPECT_EQ(Library::heart(), 4);
}

TEST_F(Pickups, HealthIsAddedUpToTheTotal) {
  auto& hm = *s.game.player().getComponent<HealthManager>();
  hm.currentHealth = 500;
  s.spawn("PlusHP", {4, 0});
  s.walkTo({4, 0.05f});
  // 500 and the pickup's 300 make 800. From 900 the same pickup would give 1200, so it stops at
  // the total of 1000.
  EXPECT_EQ(hm.currentHealth, 800);
  hm.currentHealth = 900;
  s.spawn("PlusHP", {-4, 0});
  s.walkTo({-4, 0.05f});
  EXPECT_EQ(hm.currentHealth, 1000);
  EXPECT_THAT(pickupSounds(s.game), ::testing::ElementsAre("heal", "heal"));
}

TEST_F(Pickups, PowerFillsTheMeterToItsTop) {
  GameObject& pickup = s.spawn("PlusMP", {4, 0});
  // 950 and 100 would be 1050, which passes the top of 1000 and so tests the limit.
  pickup.getComponent<Plus>()->PlusObj = 100;
  pm().CurrentPower = 950;
  s.walkTo({4, 0.05f});
  EXPECT_EQ(pm().CurrentPower, 1000);
  EXPECT_FLOAT_EQ(s.game.find("power")->localScale().x, 1);
  EXPECT_FLOAT_EQ(s.game.find("power (1)")->localScale().x, 1);
}

TEST_F(Pickups, FullPowerHalvesTheShotCostsOnceAndGivesThemBackExactly) {
  // Odd on purpose: 25 halves to 12, and doubling that gives only 24. The exact cost can come back
  // only from a saved value.
  config().SkillPowers1[4] = 25;
  config().SkillPowers2[5] = 25;
  // Copied after the odd costs are in place and before the pickup, to compare the whole lists at
  // the end.
  std::vector<int> before1 = config().SkillPowers1, before2 = config().SkillPowers2;
  auto& ctl = *s.game.player().getComponent<Controller>();
  s.spawn("PlusMaxPower", {4, 0});
  s.walkTo({4, 0.05f});
  EXPECT_EQ(config().SkillPowers1[4], 12);
  EXPECT_EQ(config().SkillPowers2[5], 12);
  EXPECT_EQ(pm().SkillPower[5], 12) << "the costs in force change at once";
  EXPECT_FLOAT_EQ(ctl.PlusDame, 1.5f);
  EXPECT_TRUE(s.game.player().child(0)->activeSelf());
  EXPECT_EQ(s.game.player().getComponent<SpriteRenderer>()->material, ctl.MFullPower);

  // A second pickup 10 s in: no second halving, and 30 s from it.
  s.game.seconds(10);
  s.spawn("PlusMaxPower", {-4, 0});
  s.walkTo({-4, 0.05f});
  EXPECT_EQ(config().SkillPowers1[4], 12);
  // More than 35 s after the first pickup, so its own 30 s would have run out. Full power still
  // being on shows that the second one restarted the time; 6 s more pass its end as well.
  s.game.seconds(25);
  EXPECT_FLOAT_EQ(ctl.PlusDame, 1.5f) << "still on, 25 s after the second pickup";
  s.game.seconds(6);
  EXPECT_FLOAT_EQ(ctl.PlusDame, 1);
  EXPECT_EQ(config().SkillPowers1, before1);
  EXPECT_EQ(config().SkillPowers2, before2);
  EXPECT_EQ(s.game.player().getComponent<SpriteRenderer>()->material, ctl.Mdefault);
  int powerUps = 0;
  for (const auto& entry : s.game.audio.log()) powerUps += entry.clip == "power_up";
  EXPECT_GE(powerUps, 3);  // two pickups and the end
}

TEST_F(Pickups, EachOrbCountsAndFliesToTheIcon) {
  GameObject& orb = s.spawn("Wishorb", {2, 0});
  s.walkTo({2, 0.05f});
  EXPECT_EQ(Library::run().TotalWishorb, 1);
  EXPECT_EQ(hudText(s.game, "TWishorb"), "01");
  // Under the camera the orb keeps its place on the screen while it flies, even if the view moves.
  EXPECT_EQ(orb.parent(), s.game.world.findWithTag("MainCamera"));
  EXPECT_THAT(pickupSounds(s.game), ::testing::ElementsAre("orb"));
  float startX = orb.position().x;
  s.game.frames(10);
  // Makes sure that the orb is still in flight, so that the position compared next is a real one.
  ASSERT_TRUE(orb.activeInHierarchy());
  EXPECT_GT(orb.position().x, startX);
  s.game.seconds(3);
  EXPECT_TRUE(named(s.game.world, "Wishorb(Clone)").empty()) << "arrived";
  EXPECT_EQ(s.game.find("IWishorb")->getComponent<Animator>()->currentState(), "Idle");  // popped and back
  EXPECT_TRUE(named(s.game.world, "hole(Clone)").empty());
}

TEST_F(Pickups, TheSeventhOrbOpensThePortalAtTheExitAndTheCountStartsAgain) {
  Library::run().currentLevel = 5;  // the test build's levels 1 to 5
  // The seven orbs lie at x -6 to 6 in steps of 2, and each is collected before the next is
  // spawned.
  for (int i = 0; i < 7; ++i) {
    s.spawn("Wishorb", {float(i - 3) * 2, 0});
    s.walkTo({float(i - 3) * 2, 0.05f});
  }
  EXPECT_EQ(Library::run().TotalWishorb, 0);
  auto portals = named(s.game.world, "hole(Clone)");
  ASSERT_EQ(portals.size(), 1u);
  EXPECT_EQ(portals[0]->position(), s.game.find("exit")->position() - Vec2(0, 0.5f)) << "on the ground below it";
  EXPECT_EQ(portals[0]->getComponent<hole>()->scene, "level2");
  s.spawn("Wishorb", {8, 0});
  s.walkTo({8, 0.05f});
  // An eighth orb counts as the first of a new set, not as number eight.
  EXPECT_EQ(Library::run().TotalWishorb, 1);
  EXPECT_EQ(hudText(s.game, "TWishorb"), "01");
}

TEST_F(Pickups, EachOrbOfALevelIsAGemOfItsOwnColourDroppedOnesIncluded) {
  auto gem = [](GameObject& orb) { return orb.getComponent<Wishorb>()->Gem; };
  auto state = [](GameObject& orb) { return orb.getComponent<Animator>()->currentState(); };
  GameObject& first = s.spawn("Wishorb", {2, 0});
  GameObject& second = s.spawn("Wishorb", {6, 0});
  s.game.frames(1);
  EXPECT_EQ(gem(first), 1);
  EXPECT_EQ(gem(second), 2);
  EXPECT_EQ(state(second), "Gem2");
  s.walkTo({2, 0.05f});  // taken: one counted, one lying
  GameObject& dropped = s.spawn("Wishorb", {10, 0});
  s.game.frames(1);
  // The taken orb still uses up its number: with one counted and one lying, the next is gem 3, not
  // gem 2.
  EXPECT_EQ(gem(dropped), 3);
  EXPECT_EQ(state(dropped), "Gem3");
}

// The level being left, the last level the build holds, and the scene expected next. Below the
// last level it is the next number, so 4 of 20 gives level5; at the last, as with 4 of 4, it is
// the menu.
struct NextCase {
  int buildIndex, currentLevel;
  const char* scene;
};

class SeventhOrb : public ::testing::TestWithParam<NextCase> {};

TEST_P(SeventhOrb, LeadsToTheNextLevelThisBuildHoldsOrToTheMenu) {
  World run;  // its own run values
  Library::run().currentLevel = GetParam().currentLevel;
  EXPECT_EQ(Wishorb::NextScene(GetParam().buildIndex), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeventhOrb,
                         ::testing::Values(NextCase{4, 20, "level5"}, NextCase{20, 20, "Main Scene"},
                                           NextCase{19, 20, "level20"}, NextCase{4, 4, "Main Scene"},
                                           NextCase{1, 3, "level2"}));

TEST_F(Pickups, AnEnemyCarryingAnOrbDropsOneWhenItsHealthRunsOut) {
  GameObject& slime = s.spawn("OrbSlime", {6, 0});
  s.game.frames(2);
  EXPECT_TRUE(named(s.game.world, "Wishorb(Clone)").empty());
  auto* health = slime.getComponent<EnmitysHealth>();
  // Takes exactly the health it has left, so this hit is the one that brings it to zero.
  health->MinusHealth({.damage = health->CurrentHealth});
  s.game.frames(2);
  // A hit on an enemy already out of health must not drop a second orb; the count of one below
  // checks that.
  health->MinusHealth({.damage = 10});
  s.game.frames(2);
  auto orbs = named(s.game.world, "Wishorb(Clone)");
  ASSERT_EQ(orbs.size(), 1u);
  EXPECT_NEAR(orbs[0]->position().x, slime.position().x, 0.05f);
  EXPECT_NEAR(orbs[0]->position().y, slime.position().y, 0.05f);
}

TEST_F(Pickups, TheChestMakesTheDragonsBackSolid) {
  GameObject* dragon = s.game.world.createObject("dragon");
  // Far from the chest at x 4, so the change comes from opening the chest and not from touching
  // the dragon.
  dragon->setPosition({20, 1});
  auto* back = dragon->addComponent<BoxCollider>();
  // Starts as a trigger, which lets bodies pass through, so that turning solid is a visible
  // change.
  back->setTrigger(true);
  s.spawn("Chest", {4, 0});
  s.game.frames(1);
  s.walkTo({4, 0.05f});
  EXPECT_FALSE(back->isTrigger());
  EXPECT_TRUE(named(s.game.world, "Chest(Clone)").empty());
  ASSERT_EQ(named(s.game.world, "ChestOpen(Clone)").size(), 1u) << "an open chest stays in its place";
  EXPECT_EQ(named(s.game.world, "ChestOpen(Clone)")[0]->position(), Vec2(4, 0));
  EXPECT_THAT(pickupSounds(s.game), ::testing::ElementsAre("chest"));
}

}  // namespace
}  // namespace wf::test
