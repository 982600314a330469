// Deaths as a door, a challenge or a boss wave counts them: every health
// tells its listeners once when its owner dies, whatever killed it, and a
// listener or an owner that goes first leaves nothing dangling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/DamesManager.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// A kill counter, listening to enemies of either health.
struct Tally {
  void listen(GameObject& enemy) {
    auto note = [this](const Death& d) {
      ++deaths[d.owner.name()];
      blows.push_back(d.blow);
    };
    if (auto* h = enemy.getComponent<EnmitysHealth>()) subscriptions.push_back(h->died.subscribe(note));
    if (auto* h = enemy.getComponent<EnemysHealth>()) subscriptions.push_back(h->died.subscribe(note));
  }
  std::map<std::string, int> deaths;
  std::vector<Hit> blows;
  std::vector<Subscription> subscriptions;
};

class Deaths : public ::testing::Test {
 protected:
  void SetUp() override {
    // A pit from x 8 to 11 between two grounds.
    ArenaScene scene{.player = Vec2{-15, 0.05f}, .flatGround = false};
    scene.ground("left ground", {-12, -1.5f}, {40, 3}).ground("right ground", {31, -1.5f}, {40, 3});
    scene.zone("deadzone", "DeadZone", {9.5f, -2.5f}, {3, 1});
    game.load(scene);
  }
  Arena game;
};

TEST_F(Deaths, EveryKindIsCountedOnceWhateverKillsIt) {
  Tally tally;
  GameObject& grunt = game.spawn("Grunt", {-5, 0.02f});
  GameObject& slime = game.spawn("Slime", {0, 0.02f});
  GameObject& brute = game.spawn("Brute", {5, 0.02f});
  GameObject& bat = game.spawn("Bat", {-8, 3});
  GameObject& vesk = game.spawn("Vesk", {20, 2});
  for (GameObject* enemy : {&grunt, &slime, &brute, &bat, &vesk}) tally.listen(*enemy);
  game.frames(5);

  // Nova's strike through her own damage path.
  grunt.getComponent<EnmitysHealth>()->CurrentHealth = 1;
  game.player().getComponent<DamesManager>()->HandledMinus(nullptr, *grunt.getComponent<BoxCollider>(), 100);
  // Killed and removed in the same frame.
  slime.getComponent<EnmitysHealth>()->MinusHealth({.damage = 1000});
  game.world.destroy(&slime);
  // Thrown into the pit.
  brute.setPosition({9.5f, -0.6f});
  brute.getComponent<Body>()->setVelocity({0, -2});
  bat.getComponent<EnmitysHealth>()->MinusHealth({.damage = 1000, .selfDestruct = true});
  auto& fighter = *vesk.getComponent<EnemysHealth>();
  fighter.ChangedHealth(Hit{.damage = fighter.TotalHealth});
  fighter.ChangedHealth(Hit{.damage = 10});  // blows at the fallen count no more
  bat.getComponent<EnmitysHealth>()->MinusHealth({.damage = 10});

  ASSERT_GT(game.until([&] { return tally.deaths.count("Brute(Clone)") > 0; }, 2), 0) << "the pit kills it";
  game.seconds(2);  // the deaths play out and the dead are removed
  EXPECT_THAT(tally.deaths, UnorderedElementsAre(Pair("Grunt(Clone)", 1), Pair("Slime(Clone)", 1),
                                                 Pair("Brute(Clone)", 1), Pair("Bat(Clone)", 1), Pair("Vesk(Clone)", 1)));
  EXPECT_EQ(tally.blows[0].source, &game.player()) << "the strike tells who dealt it";
  EXPECT_TRUE(tally.blows[2].selfDestruct) << "the bat's own doing";
  EXPECT_EQ(tally.blows[4].source, nullptr) << "a pit is nobody";
  EXPECT_TRUE(game.named("Slime(Clone)").empty() && game.named("Grunt(Clone)").empty());
}

TEST_F(Deaths, AListenerThatGoesFirstIsNotToldAndOneMayLeaveWhileBeingTold) {
  GameObject& grunt = game.spawn("Grunt", {-5, 0.02f});
  auto& health = *grunt.getComponent<EnmitysHealth>();
  auto gone = std::make_unique<Tally>();
  gone->listen(grunt);
  gone.reset();
  int told = 0;
  Subscription leaving;
  leaving = health.died.subscribe([&](const Death&) {
    ++told;
    leaving.reset();
  });
  Tally staying;
  staying.listen(grunt);
  health.MinusHealth({.damage = 1000});
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(leaving);
  EXPECT_THAT(staying.deaths, ElementsAre(Pair("Grunt(Clone)", 1)));
}

TEST_F(Deaths, ThePlayersHealthTellsEachDeathOnceWhetherByBlowsOrADeathZone) {
  auto& hm = *game.player().getComponent<HealthManager>();
  std::vector<Hit> deaths;
  Subscription listening = hm.died.subscribe([&](const Death& d) { deaths.push_back(d.blow); });
  auto revived = [&] { return !hm.dead && hm.currentHealth == hm.totalHealth; };

  hm.MinusHealth({.damage = 600, .showEffect = false});
  hm.MinusHealth({.damage = 600, .showEffect = false});
  hm.MinusHealth({.damage = 600, .showEffect = false});
  game.frames(5);
  EXPECT_EQ(deaths.size(), 1u) << "two lethal blows, one death";
  EXPECT_EQ(deaths[0].damage, 600);

  ASSERT_GT(game.until(revived, 6), 0);
  game.putPlayer({9.5f, -1.9f});  // down on the pit's floor
  ASSERT_GT(game.until([&] { return deaths.size() == 2; }, 2), 0) << "the death zone kills her anew";
  game.seconds(1);
  EXPECT_EQ(deaths.size(), 2u);
}

}  // namespace
}  // namespace wf::test
