// The eyebot boss from its templates: a launch every two seconds, the count
// and where it shows, the eyebot's three ends (struck down, on the player, on
// a wall), the thunder and its area, and the two endings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/ui/UIText.h"
#include "src/bosses/BossPC.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Runs the eyebot boss in a small arena and checks its launches, its count of kills, its thunder
// and the two endings. SetUp loads the scene and leaves boss and pc pointing into it; boss goes
// false when the object is destroyed, while pc is a plain pointer that must not be used after
// that. launched() plays the game forward to the first eyebot, so a starting count or a new place
// for the player is set before it. From there a test lets the eyebot fly to its end, or calls
// ChangedHealth or ChangedKills by hand to reach the same change without the wait.
class Eyebot : public ::testing::Test {
 protected:
  // The boss at x 10 facing left, its area from x -12 to 14; a wall at x -7
  // stops what gets past the player.
  void SetUp() override { load({0, 0.05f}); }
  // A failed ASSERT returns from load alone, but since SetUp makes the call, the fatal failure
  // also keeps the test body from running with a null pc.
  void load(Vec2 player, bool wall = true) {
    ArenaScene scene{.name = "level16", .player = player};
    scene.camera().add(R"({"template": "EyebotBoss", "position": [10, 1]})");
    scene.add(R"({"template": "LevelMusic", "components": [{"type": "AudioSource", "clip": "music_factory"}]})");
    // The pairs are centre and size: the wall covers x -7.5 to -6.5 and y 0 to 6, across the path
    // of an eyebot launched near y 1.
    if (wall) scene.ground("wall", {-7, 3}, {1, 6});
    game.load(scene);
    boss = game.world.find("EyebotBoss");
    ASSERT_TRUE(boss);
    pc = boss->getComponent<BossPC>();
    ASSERT_TRUE(pc);
  }
  std::vector<GameObject*> bots() { return game.named("Eyebot(Clone)"); }
  // Counts sounds started, not objects, so eyebots that have already exploded are still included.
  int launches() {
    int n = 0;
    for (const SoundStarted& s : game.audio.log()) n += s.clip == "eyebot_launch";
    return n;
  }
  // Runs until the first eyebot is out; it and its parts.
  GameObject* launched() {
    // until gives a negative result when its limit passes. Three seconds leaves room for the
    // launch due at two; on a time-out the caller gets null and has to assert before using it.
    if (game.until([&] { return !bots().empty(); }, 3) < 0) return nullptr;
    return bots().front();
  }
  // The boss names its node "Info kills" and the eyebot "info kills", so the caller passes the
  // name in the right case.
  std::string counter(GameObject& of, const char* info) {
    return of.findChild(info)->child(0)->getComponent<UIText>()->text;
  }
  // The player out of the eyebots' way: they fly into the wall.
  void stepAside() { game.putPlayer({-20, 0.05f}); }

  Arena game;
  Ref<GameObject> boss;
  BossPC* pc = nullptr;
};

TEST_F(Eyebot, LaunchesOneEyebotEveryTwoSecondsFromItsTubeTowardThePlayer) {
  EXPECT_EQ(counter(*boss, "Info kills"), "0/50");
  EXPECT_LT(game.until([&] { return !bots().empty(); }, 1.9f), 0) << "none before two seconds";
  GameObject* bot = launched();
  ASSERT_TRUE(bot);
  EXPECT_NEAR(bot->position().x, 10, 0.2);
  EXPECT_NEAR(bot->position().y, 1, 0.55);
  auto* e = bot->getComponent<eyebot>();
  EXPECT_EQ(e->bc.get(), pc);
  game.frames(1);
  EXPECT_EQ(counter(*bot, "info kills"), "0/50") << "it shows the boss's count";
  // The velocity is read some frames after the launch, once the eyebot is under way.
  game.frames(10);
  EXPECT_NEAR(bot->getComponent<Body>()->velocity().x, -6, 1e-3);
  EXPECT_LT(bot->findChild("Right")->position().x, bot->position().x) << "its front leads";
  EXPECT_TRUE(game.played("eyebot_launch"));
  // About 2.2 s after the first launch: the second has come at 2 s and the third is not due until
  // 4 s, so the count must be exactly two.
  game.seconds(2);
  EXPECT_EQ(launches(), 2) << "the next one is out";
}

TEST_F(Eyebot, OneReachingThePlayerHurtsAndDischargesTheThunderButTheCountStaysAtZero) {
  GameObject* bot = launched();
  ASSERT_TRUE(bot);
  // The explosion destroys the eyebot later in this test, and the Ref can tell that where the
  // plain pointer cannot.
  Ref<GameObject> first = bot;
  ASSERT_GT(game.until([&] { return first->getComponent<eyebot>()->Explosion; }, 3), 0);
  EXPECT_EQ(pc->CountKillEnemys, 0) << "never below 0";
  // Read as soon as the explosion is seen: the thunder's first 20 comes 0.3 s later and would mix
  // with the 70 of the touch.
  EXPECT_EQ(game.playerHealth(), 1000 - 70);
  EXPECT_TRUE(pc->IsAttack);
  EXPECT_TRUE(boss->findChild("Big Thunders")->activeSelf());
  EXPECT_EQ(counter(*boss, "Info kills"), "0/50");
  game.seconds(0.6f);
  EXPECT_FALSE(first) << "its explosion removed it";
  EXPECT_TRUE(game.played("eyebot_blast"));
  EXPECT_TRUE(game.played("thunder_discharge"));
}

TEST_F(Eyebot, TheThunderHitsForTwentyEveryThreeTenthsOfASecondWhileThePlayerStaysInItsArea) {
  // A change of zero discharges the thunder without an eyebot. The loop below lasts 90 frames, 1.5
  // s, so it ends before the first launch and every loss of health in it is the thunder's.
  pc->ChangedKills(0);
  std::vector<int> hitFrames;
  int last = game.playerHealth();
  for (int frame = 1; frame <= 90; ++frame) {
    game.putPlayer({0, 0.05f});  // she stands her ground
    game.frames(1);
    if (game.playerHealth() != last) {
      EXPECT_EQ(last - game.playerHealth(), 20);
      hitFrames.push_back(frame);
      last = game.playerHealth();
    }
  }
  ASSERT_GE(hitFrames.size(), 3u);
  EXPECT_NEAR(hitFrames[0], 18, 2) << "the first hit 0.3 s after the discharge";
  for (size_t i = 1; i < hitFrames.size(); ++i) EXPECT_NEAR(hitFrames[i] - hitFrames[i - 1], 18, 1);
  // At 60 frames a second the hits fall near frames 18, 36, 54 and 72. The one at 72 was scheduled
  // at 54, before the end at 60, so it still lands; none follows it.
  EXPECT_LE(hitFrames.back(), 60 + 20) << "the last was scheduled before the thunder ended at 1 s";
  EXPECT_FALSE(pc->IsAttack);
  EXPECT_FALSE(boss->findChild("Big Thunders")->activeSelf());
}

TEST_F(Eyebot, OutsideItsAreaThePlayerNeitherHurtsEyebotsNorTakesThunder) {
  // At x -20 she is outside the area and beyond the wall. This must come before the launch, or the
  // eyebot could reach her first.
  stepAside();
  GameObject* bot = launched();
  ASSERT_TRUE(bot);
  game.frames(2);
  EXPECT_FALSE(pc->IsPlayer);
  auto* health = bot->getComponent<EnemysHealth>();
  health->ChangedHealth(-1000);
  EXPECT_FALSE(health->IsDead) << "it cannot be hurt from outside";
  EXPECT_EQ(health->CurrentHealth, health->TotalHealth);
  Ref<GameObject> first = bot;
  // The check of first in the condition makes an eyebot that vanishes early end in a time-out
  // instead of a null access.
  ASSERT_GT(game.until([&] { return first && first->getComponent<eyebot>()->Explosion; }, 4), 0) << "it hits the wall";
  EXPECT_EQ(pc->CountKillEnemys, 0);
  EXPECT_TRUE(pc->IsAttack) << "the wall discharges the thunder all the same";
  // Longer than the thunder's one second, so a hit on a player outside the area would have shown
  // by now.
  game.seconds(1.5f);
  EXPECT_EQ(game.playerHealth(), 1000);
}

TEST_F(Eyebot, StruckDownInsideTheAreaItCountsOneAndNoThunderFollows) {
  // Starting from 3 lets a step either way show; from 0 a wrong subtraction would be hidden by the
  // lower bound.
  pc->CountKillEnemys = 3;
  GameObject* bot = launched();
  ASSERT_TRUE(bot);
  game.frames(2);
  EXPECT_TRUE(pc->IsPlayer);
  bot->getComponent<EnemysHealth>()->ChangedHealth(-1000);
  game.frames(1);
  EXPECT_TRUE(bot->getComponent<eyebot>()->Explosion);
  EXPECT_EQ(pc->CountKillEnemys, 4);
  EXPECT_FALSE(pc->IsAttack);
  EXPECT_EQ(counter(*boss, "Info kills"), "4/50");
  game.frames(1);
  EXPECT_EQ(counter(*bot, "info kills"), "4/50") << "the next frame";
  EXPECT_FALSE(bot->getComponent<EnemysHealth>()->PlayerKill) << "no second death";
}

TEST_F(Eyebot, ItsBarOnTheHudShowsTheShareOfTheCountStillToGo) {
  GameObject* bar = game.world.find("Information/Boss Bar");
  ASSERT_TRUE(bar);
  game.frames(2);
  EXPECT_EQ(bar->findChild("Name")->getComponent<UIText>()->text, "Foundry Overseer") << "the player is in its area";
  EXPECT_TRUE(bar->findChild("Fill")->activeSelf());
  pc->CountKillEnemys = 20;
  // 20 + 5 = 25 of 50, so half is still to go and the fill is scaled to 0.5.
  pc->ChangedKills(5);
  game.frames(1);
  EXPECT_NEAR(bar->findChild("Fill")->localScale().x, 0.5f, 1e-4);
  pc->CountKillEnemys = 49;
  pc->ChangedKills(1);
  game.frames(1);
  EXPECT_FALSE(bar->findChild("Fill")->activeSelf()) << "gone with the count complete";
}

TEST_F(Eyebot, ItsFightHasItsOwnTrackAndItsBreakUpGivesTheLevelsBack) {
  auto* music = game.world.find("Music")->getComponent<AudioSource>();
  game.frames(2);
  EXPECT_EQ(music->clip.name(), "music_overseer") << "the player is in its area";
  EXPECT_TRUE(music->loop);
  pc->CountKillEnemys = 49;
  pc->ChangedKills(1);
  // No frame runs between the call and this check: ChangedKills itself has to switch the track
  // back.
  EXPECT_EQ(music->clip.name(), "music_factory");
}

TEST_F(Eyebot, TouchingThePlayerAndAWallInOneFrameCountsAsThePlayer) {
  // A post of ground flush with her front (her trigger area reaches 0.43 to
  // each side): the eyebot's front reaches both at once.
  game.marker("post", "Ground", {0.38f, 1}, {0.1f, 3});
  // With 5 to start from, the two endings differ: the player's takes one and leaves 4, the wall's
  // leaves 5.
  pc->CountKillEnemys = 5;
  GameObject* bot = launched();
  ASSERT_TRUE(bot);
  Ref<GameObject> first = bot;
  ASSERT_GT(game.until([&] { return first->getComponent<eyebot>()->Explosion; }, 4), 0);
  EXPECT_EQ(pc->CountKillEnemys, 4);
  EXPECT_EQ(game.playerHealth(), 1000 - 70);
}

TEST_F(Eyebot, ChangesAfterTheCountIsCompleteAreIgnoredAndTheBossBreaksUpIntoThePortal) {
  pc->CountKillEnemys = 49;
  GameObject* bot = launched();
  ASSERT_TRUE(bot);
  // After 1.5 s at 6 units a second the eyebot is near x 1, just short of the player, and the next
  // launch is still half a second away.
  game.seconds(1.5f);
  ASSERT_EQ(bots().size(), 1u);
  Ref<GameObject> next = &game.spawn("Eyebot", {5, 1}, -1);
  // The boss gives its own launches this link; one spawned by hand needs it set before it can
  // follow the count.
  next->getComponent<eyebot>()->bc = pc;
  pc->ChangedKills(1);
  EXPECT_TRUE(pc->IsDead);
  EXPECT_EQ(boss->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_TRUE(game.played("overseer_down"));
  // Before the count was complete, the first call would have taken one off and the second would
  // have discharged the thunder.
  pc->ChangedKills(-1);
  pc->ChangedKills(0);
  EXPECT_EQ(pc->CountKillEnemys, 50) << "ignored";
  EXPECT_FALSE(pc->IsAttack);
  game.frames(2);
  EXPECT_TRUE(bots().empty()) << "every eyebot goes once the count is complete";
  EXPECT_EQ(counter(*boss, "Info kills"), "50/50");
  // The launch that was half a second away would fall inside this wait, so an empty list shows
  // that launching has stopped.
  game.seconds(1.5f);
  EXPECT_TRUE(boss) << "its break-up plays out";
  EXPECT_TRUE(bots().empty()) << "and it launches no more";
  game.seconds(1);
  EXPECT_FALSE(boss);
  GameObject* portal = game.world.find("hole(Clone)");
  ASSERT_TRUE(portal);
  EXPECT_NEAR(portal->position().x, 10 - 4, 1e-3);
  EXPECT_NEAR(portal->position().y, 0, 1e-3) << "on the ground before it";
}

TEST_F(Eyebot, TheWallEndingHoldsTheCameraAndThePlayerWhileTheWallsGo) {
  // Created under the boss before CloseWall starts, since this is the object the routine is
  // expected to switch off.
  GameObject& walls = *game.world.createObject("Walls", boss.get());
  auto* camera = game.world.findWithTag("MainCamera")->getComponent<MainCamera>();
  auto* ctl = game.player().getComponent<Controller>();
  auto* hm = game.player().getComponent<HealthManager>();
  boss->getComponent<BossPC>()->startRoutine(pc->CloseWall());
  // Checked with no frame in between: the routine must take its locks as it starts, before its
  // first wait.
  EXPECT_TRUE(ctl->LockX);
  EXPECT_TRUE(hm->lockHealth);
  EXPECT_TRUE(camera->MoveCamera);
  game.frames(2);
  EXPECT_NEAR(camera->gameObject().position().x, -1.2f, 1e-3);
  EXPECT_NEAR(camera->gameObject().position().y, -14.71f, 1e-3);
  // With the two frames above this is about 0.93 s, and the next wait makes 1.13 s, so the walls
  // go at about one second; the locks are released only after that.
  game.seconds(0.9f);
  EXPECT_TRUE(walls.activeSelf());
  game.seconds(0.2f);
  EXPECT_FALSE(walls.activeSelf());
  EXPECT_TRUE(ctl->LockX);
  game.seconds(0.5f);
  EXPECT_FALSE(ctl->LockX);
  EXPECT_FALSE(hm->lockHealth);
  EXPECT_FALSE(camera->MoveCamera);
  EXPECT_FALSE(boss);
}

}  // namespace
}  // namespace wf::test
