// The kill-count challenges from their templates in a small level with Nova:
// the boxed challenge's two steps, the fixed list, the frogs and the
// respawning frogs; their counters, the hold on camera and player while the
// way opens, the orb each leaves and the end of the encounter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/ui/UIText.h"
#include "src/bosses/NPClv15.h"
#include "src/bosses/NPClv21.h"
#include "src/bosses/NPClv6.h"
#include "src/bosses/NPClv9.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// std::to_string writes six decimals, so at(2, 0) gives "[2.000000, 0.000000]", which JSON reads
// as a plain array of two numbers.
std::string at(float x, float y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

// The text in more is pasted in straight after the position, still inside the object, so it must
// begin with its own comma, as the overrides passed by the frog tests do. The height is fixed at
// 0.
std::string encounter(const std::string& tmpl, const std::string& name, float x, const std::string& more = "") {
  return R"({"template": ")" + tmpl + R"(", "name": ")" + name + R"(", "position": )" + at(x, 0) + more + "}";
}

// The body starts 0.02 above the encounters' own height of 0. The name matters, because the list
// challenge finds its targets by path.
std::string grunt(const std::string& name, float x) {
  return R"({"template": "Grunt", "name": ")" + name + R"(", "position": )" + at(x, 0.02f) + "}";
}

class Challenges : public ::testing::Test {
 protected:
  // The player's place given here replaces whatever the scene held. The twenty frames let the
  // objects start up, so that a test finds the first targets out and the counter already written.
  void load(ArenaScene scene, float playerX = -12) {
    scene.player = Vec2{playerX, 0.05f};
    game.load(scene.camera());
    game.frames(20);
  }
  // A missing object and a missing text both give "(none)", so a wrong path shows up as a failed
  // comparison with a readable value instead of a null pointer.
  std::string counter(const std::string& path) {
    GameObject* text = game.world.findByPath(path);
    if (!text) return "(none)";
    auto* t = text->getComponentInChildren<UIText>(true);
    return t ? t->text : "(none)";
  }
  // The targets still standing among the objects of that name.
  int alive(const std::string& name) { return game.count(name); }
  // Takes the list of matching objects first and then destroys at most the given number of them.
  // With most = 1 the first passes the test 1 > 0, the next sees 0 and is spared. The objects
  // vanish without a blow, so this checks that a challenge counts missing targets and not just
  // hits.
  void destroyAll(const std::string& name, int most = 1000) {
    for (GameObject* o : game.named(name))
      if (most-- > 0) game.world.destroy(o);
  }
  // These shortcuts look the component up on each call and dereference it unchecked, so they may
  // be used after load() and while the player exists.
  Body& playerBody() { return *game.player().getComponent<Body>(); }
  Controller& ctl() { return *game.player().getComponent<Controller>(); }
  HealthManager& hm() { return *game.player().getComponent<HealthManager>(); }
  // Needs the camera that load() adds to the scene.
  MainCamera& camera() { return *game.find("Main Camera")->getComponent<MainCamera>(); }

  Arena game;
};

// The kills add up as 17 single ones, then 2 in one frame, then 1 by damage: 17 + 2 + 1 = 20. The
// counter then starts again from 0 for the six placed grunts.
TEST_F(Challenges, TheBoxKeepsTenAliveUntilTheTwentiethKillThenCountsTheSixOfTheSecondStep) {
  load(ArenaScene{}.add(encounter("BoxChallenge", "box", 0)));
  auto* npc = game.world.findByPath("box/Keeper")->getComponent<NPClv6>();
  EXPECT_EQ(alive("Slime(Clone)"), 10);
  EXPECT_EQ(counter("box/Info/Text"), "0/20");
  for (GameObject* s : game.named("Slime(Clone)")) {
    // The box stands at x 0, so these limits are offsets from the box as well as places in the
    // level.
    EXPECT_GT(s->position().x, 3.25f);
    EXPECT_LT(s->position().x, 28.75f) << "inside the box's walls";
  }
  // Nineteen, one a frame, each replaced; two in one frame count two.
  for (int k = 0; k < 17; ++k) {
    // Two frames pass between kills, giving the challenge time to notice the gap and fill it. The
    // ASSERT stops at the first kill that was not replaced, and its message names which.
    destroyAll("Slime(Clone)", 1);
    game.frames(2);
    ASSERT_EQ(alive("Slime(Clone)"), 10) << "after kill " << k + 1;
  }
  // Stops at 19, one short, so that the checks below prove the second step has not begun early.
  destroyAll("Slime(Clone)", 2);
  game.frames(2);
  EXPECT_EQ(npc->Current, 19);
  EXPECT_EQ(counter("box/Info/Text"), "19/20");
  EXPECT_EQ(alive("Slime(Clone)"), 10);
  EXPECT_FALSE(game.world.findByPath("box/Step2")->activeSelf());

  // A real kill, played out: the twentieth ends the first step.
  auto slimes = game.named("Slime(Clone)");
  // This one dies through its health, and its death takes time to play, hence the wait of up to
  // two seconds for the step to change.
  slimes[0]->getComponent<EnmitysHealth>()->MinusHealth({.damage = 1000});
  ASSERT_GT(game.until([&] { return npc->IsStep2; }, 2), 0);
  game.frames(2);
  EXPECT_EQ(alive("Slime(Clone)"), 0) << "the survivors go";
  EXPECT_EQ(counter("box/Info/Text"), "0/6");
  EXPECT_TRUE(game.world.findByPath("box/Step2")->activeSelf());
  EXPECT_FALSE(game.world.findByPath("box/Info/Image (1)")->activeSelf());
  EXPECT_TRUE(game.world.findByPath("box/Info/Image (2)")->activeSelf());

  for (int k = 1; k <= 5; ++k) {
    // Goes through the grunts by name, 1 to 5, leaving the sixth so that the counter can be seen
    // one short of its total.
    game.world.destroy(game.world.findByPath("box/Step2/grunt " + std::to_string(k)));
    game.frames(2);
  }
  EXPECT_EQ(counter("box/Info/Text"), "5/6");
  EXPECT_EQ(alive("Slime(Clone)"), 0) << "no replacements in the second step";
  game.world.destroy(game.world.findByPath("box/Step2/grunt 6"));
  game.frames(2);
  EXPECT_TRUE(npc->IsComplete);
  EXPECT_EQ(counter("box/Info/Text"), "6/6");
  EXPECT_EQ(npc->getComponent<Animator>()->currentState(), "Dead");
  // Copied now, because the character is destroyed together with the box and npc must not be used
  // after that.
  const Vec2 stood = npc->gameObject().position();
  ASSERT_GT(game.until([&] { return !game.find("box"); }, 3), 0) << "the encounter goes at the end of the Dead clip";
  auto orbs = game.named("Wishorb(Clone)");
  ASSERT_EQ(orbs.size(), 1u);
  EXPECT_NEAR(orbs[0]->position().x, stood.x, 1e-3) << "the orb where the character stood";
}

// While the camera is held on the opening way: no run, no harm, the body frozen.
struct Held {
  float x;
  int health;
};

// Runs its test twice, with the parameter as the value of LockPlayerX, since the two settings
// differ in whether the player can be hurt and share the rest.
class ListChallenge : public Challenges, public ::testing::WithParamInterface<bool> {
 protected:
  // The component is put together as text so that the parameter can go into it as true or false.
  // Its target paths start with a slash and name the grunts at the root of the scene, which are
  // spread from x -30 to -36, far behind the player at 0 and the challenge at 2.
  void SetUp() override {
    const std::string npc = std::string(R"({"type": "NPClv9", "enemys": ["/g1", "/g2", "/g3"], "CameraPosition": [14, 0], )") +
                            R"("LockPlayerX": )" + (GetParam() ? "true" : "false") + "}";
    load(ArenaScene{}
             .add(grunt("g1", -30))
             .add(grunt("g2", -33))
             .add(grunt("g3", -36))
             .add(R"({"template": "ListChallenge", "name": "list", "position": [2, 0], "overrides": {"Oracle": {"components": [)" +
                  npc + "]}}}"),
         0);
    npc_ = game.world.findByPath("list/Oracle")->getComponent<NPClv9>();
  }
  NPClv9* npc_ = nullptr;
};

TEST_P(ListChallenge, CountsEachFallenTargetThenHoldsTheCameraOnTheDoorsWithThePlayerFrozen) {
  const bool lockX = GetParam();
  EXPECT_EQ(counter("list/info/Text"), "0/3");
  EXPECT_EQ(npc_->Total, 3);
  game.world.destroy(game.find("g1"));
  game.world.destroy(game.find("g2"));
  game.frames(2);
  EXPECT_EQ(counter("list/info/Text"), "2/3") << "two in one frame count two";
  EXPECT_FALSE(npc_->IsComplete);

  // Remembered before the last kill, because the hold overwrites the constraints and the end of
  // the test compares with what she had before.
  const Constraints own = playerBody().constraints();
  game.find("g3")->getComponent<EnmitysHealth>()->MinusHealth({.damage = 1000});
  ASSERT_GT(game.until([&] { return npc_->IsComplete; }, 2), 0);
  // One more frame lets the counter, the camera and the player's locks show the completed state.
  game.frames(1);
  EXPECT_EQ(counter("list/info/Text"), "3/3");
  EXPECT_TRUE(camera().MoveCamera);
  EXPECT_NEAR(camera().MovePos.x, 14, 1e-3) << "the camera looks at its point";
  EXPECT_EQ(playerBody().constraints(), Constraints::FreezeAll) << "the body is frozen either way";
  EXPECT_EQ(ctl().LockX, lockX);
  EXPECT_EQ(hm().lockHealth, lockX);

  // Held: running and a blow do nothing (without the lock, the blow lands).
  const float x = game.player().position().x;
  // The health is read just before the blow, so the expected loss is exactly the 30 dealt below,
  // or nothing when the lock is on.
  const int health = hm().currentHealth;
  game.hold(Key::D);
  // Twenty frames of a held key would carry a free player well beyond the 1e-4 allowed below.
  game.frames(20);
  hm().MinusHealth({.damage = 30});
  game.frames(1);
  game.hold(Key::D, false);
  EXPECT_NEAR(game.player().position().x, x, 1e-4) << "frozen in place";
  EXPECT_EQ(hm().currentHealth, lockX ? health : health - 30);
  EXPECT_TRUE(game.world.findByPath("list/Doors/Door")) << "the doors stand for the first second";

  // Twenty-two frames have passed since the challenge was complete. With these 0.7 s the hold is
  // past its first second, and the 0.5 s that follow take it past 1.5 s.
  game.seconds(0.7f);  // 1 s into the hold
  EXPECT_TRUE(game.played("door")) << "then they break";
  game.seconds(0.5f);
  EXPECT_FALSE(camera().MoveCamera) << "let go after 1.5 s";
  EXPECT_EQ(playerBody().constraints(), own) << "her own constraints are back";
  EXPECT_FALSE(ctl().LockX);
  EXPECT_FALSE(hm().lockHealth);
  EXPECT_EQ(npc_->getComponent<Animator>()->currentState(), "Dead");
  ASSERT_GT(game.until([&] { return !game.find("list"); }, 2), 0);
  EXPECT_EQ(game.count("Wishorb(Clone)"), 1);
}

// Bool() yields false and true, and the lambda gives each run a readable name in place of a
// number.
INSTANTIATE_TEST_SUITE_P(NPClv9, ListChallenge, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LockingThePlayer" : "FreezingTheBodyOnly"; });

// Calls the lock by hand, without playing the challenge through; the encounter is there to supply
// the component.
TEST_F(Challenges, TheBodyLockRemembersTheFirstConstraintsAndGivesThemBack) {
  load(ArenaScene{}.add(encounter("FrogRush", "rush", 0)));
  auto* npc = game.world.findByPath("rush/Monk")->getComponent<NPClv21>();
  // Without a lock first, letting go only keeps her from turning over.
  playerBody().setConstraints(Constraints::FreezePositionY);
  // With nothing remembered, letting go adds FreezeRotation to what is set and leaves the rest, so
  // the Y freeze survives.
  npc->LockRigidbodyPlayer(false);
  EXPECT_EQ(playerBody().constraints(), Constraints::FreezePositionY | Constraints::FreezeRotation);
  playerBody().setConstraints(Constraints::FreezeRotation);
  npc->LockRigidbodyPlayer(true);
  // If this call saved the constraints again it would save FreezeAll, and the release below would
  // leave her frozen for good.
  npc->LockRigidbodyPlayer(true);  // a second lock keeps the first memory
  EXPECT_EQ(playerBody().constraints(), Constraints::FreezeAll);
  npc->LockRigidbodyPlayer(false);
  EXPECT_EQ(playerBody().constraints(), Constraints::FreezeRotation);
}

// Counter and ending go by different measures. Two frogs in one frame add 1, four more in frames
// of their own add 4, so the text stops at 5/6 while the challenge still ends because no frog is
// left.
TEST_F(Challenges, TheFrogCounterCountsAFrameOfKillsAsOneYetTheChallengeEndsWhenTheFrogsAreGone) {
  load(ArenaScene{}
           .add(encounter("FrogChallenge", "frogs", 0,
                          R"(, "overrides": {"Witch": {"components": [{"type": "NPClv15", "CameraPosition": [24, 0]}]}})"))
           .add(R"({"name": "Doors", "position": [24, 0], "children": [{"template": "Door"}]})"));
  auto* npc = game.world.findByPath("frogs/Witch")->getComponent<NPClv15>();
  EXPECT_EQ(counter("frogs/info/Text"), "0/6");
  game.world.destroy(game.world.findByPath("frogs/Frogs/frog 1"));
  game.world.destroy(game.world.findByPath("frogs/Frogs/frog 2"));
  game.frames(2);
  EXPECT_EQ(counter("frogs/info/Text"), "1/6") << "one a frame";
  for (int k = 3; k <= 6; ++k) {
    game.world.destroy(game.world.findByPath("frogs/Frogs/frog " + std::to_string(k)));
    // A frame for each kill, otherwise several would again be counted as one.
    game.frames(1);
  }
  game.frames(1);
  EXPECT_TRUE(npc->IsComplete) << "no frog is left";
  EXPECT_EQ(counter("frogs/info/Text"), "5/6");
  EXPECT_EQ(npc->getComponent<Animator>()->currentState(), "Dead");

  // The end of its Dead clip holds the camera on the scene's doors with the player locked, not frozen.
  ASSERT_GT(game.until([&] { return camera().MoveCamera; }, 2), 0);
  EXPECT_NEAR(camera().MovePos.x, 24, 1e-3);
  EXPECT_TRUE(ctl().LockX);
  EXPECT_TRUE(hm().lockHealth);
  EXPECT_NE(playerBody().constraints(), Constraints::FreezeAll);
  EXPECT_TRUE(game.find("frogs")) << "the encounter stays until the doors are open";
  // Timed from the start of the hold: it must last more than 1.3 s and be over within 2.
  ASSERT_GT(game.until([&] { return !camera().MoveCamera; }, 2), 1.3f);
  EXPECT_FALSE(ctl().LockX);
  EXPECT_FALSE(hm().lockHealth);
  EXPECT_TRUE(game.played("door"));
  game.frames(1);
  EXPECT_FALSE(game.find("frogs"));
  EXPECT_EQ(game.count("Wishorb(Clone)"), 1);
}

TEST_F(Challenges, TheRespawningFrogsStayAsManyAsAtTheStartUntilTheTotalHasFallen) {
  load(ArenaScene{}.add(encounter("FrogRush", "rush", 0,
                                  R"(, "overrides": {"Monk": {"components": [{"type": "NPClv21", "CameraPosition": [20, 0]}]}})")));
  auto* npc = game.world.findByPath("rush/Monk")->getComponent<NPClv21>();
  // Adds the replacements, found by their clone name, to the placed frogs still under rush/Frogs.
  // After two kills that is 2 + 2 = 4, which also shows that the clones are not put under that
  // object, or they would be counted twice.
  auto frogs = [&] { return game.count("Frog(Clone)") + int(game.world.findByPath("rush/Frogs")->children().size()); };
  EXPECT_EQ(counter("rush/info/Text"), "0/12");
  EXPECT_EQ(frogs(), 4);
  game.world.destroy(game.world.findByPath("rush/Frogs/frog 1"));
  game.world.destroy(game.world.findByPath("rush/Frogs/frog 2"));
  game.frames(2);
  EXPECT_EQ(counter("rush/info/Text"), "2/12") << "two in one frame count two";
  EXPECT_EQ(frogs(), 4) << "each replaced";
  for (GameObject* f : game.named("Frog(Clone)")) {
    EXPECT_GE(f->position().x, 4 - 1e-3);
    EXPECT_LE(f->position().x, 16 + 1e-3) << "between Left and Right";
  }
  // Nine single kills take the count from 2 to 11. The loop destroys clones, so the two placed
  // frogs left over live until the end and must go with the rest when the total is reached.
  while (npc->Current < 11) {
    destroyAll("Frog(Clone)", 1);
    game.frames(2);
  }
  EXPECT_EQ(frogs(), 4);
  EXPECT_FALSE(npc->IsComplete);
  destroyAll("Frog(Clone)", 1);
  game.frames(2);
  EXPECT_TRUE(npc->IsComplete);
  EXPECT_EQ(counter("rush/info/Text"), "12/12");
  EXPECT_EQ(frogs(), 0) << "the rest go when the total is reached";
  EXPECT_TRUE(camera().MoveCamera);
  EXPECT_EQ(playerBody().constraints(), Constraints::FreezeAll);
  EXPECT_TRUE(ctl().LockX);
  EXPECT_TRUE(hm().lockHealth);
  // The lower limit proves that the encounter outlasts the hold on the camera instead of vanishing
  // at the twelfth kill.
  ASSERT_GT(game.until([&] { return !game.find("rush"); }, 4), 1.5f);
  EXPECT_FALSE(ctl().LockX);
  EXPECT_NE(playerBody().constraints(), Constraints::FreezeAll);
  EXPECT_EQ(game.count("Wishorb(Clone)"), 1);
  EXPECT_TRUE(game.played("door"));
}

}  // namespace
}  // namespace wf::test
