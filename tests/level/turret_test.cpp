// The gun turret from its template: the muzzles its flags set, its volleys
// while the fighter is in reach, its sounds, its shells and its death.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/scene/Template.h"
#include "src/enemies/EnemysHealth.h"
#include "src/level/Turret.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

class Turrets : public ::testing::Test {
 protected:
  // The turret at x 0 and Nova at `playerX` (in reach within 9), held where she stands.
  void start(float playerX, std::vector<bool> guns = {true, false, true}) {
    game.load(ArenaScene{.player = Vec2{playerX, 0.05f}});
    game.frames(28);
    game.player().getComponent<Body>()->setConstraints(Constraints::FreezePositionX | Constraints::FreezeRotation);
    turret = &game.spawn("Turret", {0, 0.02f});
    gunObject = turret->findChild("gun turret");
    gun = gunObject->getComponent<gunturret>();
    gun->Guns = std::move(guns);
  }
  // Every shell fired over these seconds, once each.
  std::vector<GameObject*> shellsOver(float seconds) {
    std::vector<GameObject*> seen;
    for (int f = 0; f < int(seconds * 60); ++f) {
      game.frames(1);
      for (GameObject* s : game.named("TurretShell(Clone)"))
        if (std::find(seen.begin(), seen.end(), s) == seen.end()) seen.push_back(s);
    }
    return seen;
  }
  int timesPlayed(const std::string& clip, bool loop) {
    const auto& log = game.audio.log();
    return int(std::count_if(log.begin(), log.end(),
                             [&](const SoundStarted& s) { return s.clip == clip && s.loop == loop; }));
  }

  Arena game;
  Ref<GameObject> turret;
  GameObject* gunObject = nullptr;
  gunturret* gun = nullptr;
};

struct FlagsCase {
  const char* name;
  std::vector<bool> guns;
  int perVolley;
};

class TurretFlags : public Turrets, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(TurretFlags, EachSetMuzzleFiresTowardItsOwnAimPointAboutEveryFifthOfASecond) {
  const FlagsCase& c = GetParam();
  start(4, c.guns);
  gun->Speed = 0;  // held still, its muzzles and aim points stay put
  game.frames(2);
  EXPECT_TRUE(gun->IsPlayer);
  // Shells live long enough to be counted over one second.
  std::vector<GameObject*> first = shellsOver(0.3f);
  ASSERT_EQ(int(first.size()), c.perVolley) << "one volley";
  for (GameObject* shell : first) {
    auto* b = shell->getComponent<BulletTurret>();
    ASSERT_TRUE(b->checkfire);
    EXPECT_EQ(b->Damage, gun->Damage);
    EXPECT_EQ(b->Speed, gun->SpeedBullet);
    // It left a muzzle and flies to that muzzle's aim point.
    const std::string aim = b->checkfire->name();
    GameObject* muzzle = gunObject->findChild("fire " + aim.substr(std::string("check fire ").size()));
    ASSERT_TRUE(muzzle) << aim;
    Vec2 way = b->checkfire->position() - muzzle->position();
    Vec2 v = shell->getComponent<Body>()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 40, 0.5f);
    EXPECT_NEAR(v.x * way.y - v.y * way.x, 0, 0.05f * std::hypot(way.x, way.y) * 40) << "along its muzzle's line";
    EXPECT_GT(v.x * way.x + v.y * way.y, 0);
  }
  const size_t volleys = shellsOver(1).size() / size_t(std::max(c.perVolley, 1));
  if (c.perVolley > 0) {
    EXPECT_GE(volleys, 4u);
    EXPECT_LE(volleys, 6u);
  }
  EXPECT_EQ(timesPlayed("turret_fire_loop", true), 1) << "the firing loop, flags or none";
  EXPECT_EQ(gunObject->getComponent<Animator>()->currentState(), "fire");
}

INSTANTIATE_TEST_SUITE_P(Guns, TurretFlags,
                         ::testing::Values(FlagsCase{"None", {false, false, false}, 0},
                                           FlagsCase{"All", {true, true, true}, 3},
                                           FlagsCase{"OuterTwo", {true, false, true}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Turrets, ItTurnsToTheFighterAndItsShellsHurtHer) {
  start(-5);
  auto* hm = game.player().getComponent<HealthManager>();
  game.seconds(1.5f);
  // Its barrels point along its up axis: turned towards her, up is her way.
  const float a = gunObject->rotation() * 3.14159265f / 180.f;
  Vec2 up{-std::sin(a), std::cos(a)};
  Vec2 toHer = game.player().position() - gunObject->position();
  EXPECT_GT((up.x * toHer.x + up.y * toHer.y) / std::hypot(toHer.x, toHer.y), 0.95f);
  EXPECT_LT(hm->currentHealth, 1000);
  EXPECT_EQ((1000 - hm->currentHealth) % gun->Damage, 0) << "whole shells";
}

TEST_F(Turrets, LeavingStopsTheVolleysWithOneWindDownAndComingBackStartsTheLoopAgain) {
  start(4);
  game.seconds(0.5f);
  game.putPlayer({20, 0.05f});
  game.seconds(1.3f);  // the volley already on its way, and the shells in the air, have gone
  EXPECT_FALSE(gun->IsPlayer);
  EXPECT_TRUE(shellsOver(1).empty()) << "no volley while she is away";
  EXPECT_EQ(timesPlayed("turret_wind_down", false), 1);
  EXPECT_EQ(gunObject->getComponent<Animator>()->currentState(), "Idle");
  game.putPlayer({4, 0.05f});
  game.seconds(0.5f);
  EXPECT_EQ(timesPlayed("turret_fire_loop", true), 2);
  EXPECT_EQ(timesPlayed("turret_wind_down", false), 1);
  EXPECT_FALSE(shellsOver(0.5f).empty());
}

TEST_F(Turrets, AfterTheBaseDiesTheGunKeepsItsTurnAndFiresNoMore) {
  start(-4);
  game.seconds(1);
  auto* health = turret->getComponent<EnemysHealth>();
  health->ChangedHealth(Hit{.damage = health->TotalHealth});
  game.frames(2);
  EXPECT_TRUE(turret->getComponent<Turret>()->isDead);
  EXPECT_FALSE(gun->IsActive);
  EXPECT_EQ(gunObject->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_EQ(turret->getComponent<Animator>()->currentState(), "Dead") << "the base is a wreck";
  EXPECT_TRUE(game.played("turret_explosion"));
  const float turned = gunObject->rotation();
  game.seconds(0.5f);  // shells in the air fly out
  EXPECT_TRUE(shellsOver(1).empty());
  EXPECT_EQ(gunObject->rotation(), turned);
  EXPECT_TRUE(gun->IsPlayer) << "she is still in reach";
  EXPECT_NEAR(turret->position().y, 0, 0.05f) << "the wreck keeps its ground";
}

TEST_F(Turrets, AShellWithoutAnAimPointVanishesAtOnce) {
  start(-30);
  GameObject* shell = game.world.spawn(Templates::get("TurretShell"), {3, 3});
  Ref<GameObject> ref(shell);
  game.frames(2);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace wf::test
