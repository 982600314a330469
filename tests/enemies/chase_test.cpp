// The dragon chase from its templates: the raider's run with the dragon and
// the view pushed ahead, the deadly barriers and their grace after a death,
// the stop at the wall that turns the barriers to ground, and the shot's reach.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/bosses/Dragon.h"
#include "src/camera/MainCamera.h"
#include "src/enemies/Enmity10.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/enemies/pervent.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

class Chase : public ::testing::Test {
 protected:
  // Nova on the ground at x 0; the raider in the air at (40, 3) with its
  // detector at x 23; a mount at x -20 that is not ridden (the raider only
  // needs it near); a barrier beside her, a rock held frozen, and a wall at
  // x 80 when the test wants one.
  void load(bool wall) {
    ArenaScene scene{.flatGround = false};
    scene.ground("floor", {20, -0.5f}, {200, 1}).camera();
    if (wall) scene.ground("wall", {81, 5}, {2, 12});
    scene.add(R"({"template": "DragonMount", "name": "dragon", "position": [-20, 1.5]})")
        .add(R"({"template": "Barrier", "name": "barrier", "position": [3, 0.7]})")
        .add(R"({"name": "rock", "tag": "Ground", "layer": "Ground", "position": [10, 3], "components": [
                  {"type": "Body", "bodyType": "Dynamic", "gravityScale": 1, "constraints": ["FreezeAll"]},
                  {"type": "BoxCollider", "size": [2, 0.4]}]})")
        .add(R"({"template": "CinderRaider", "name": "raider", "position": [40, 3],
                 "components": [{"type": "Enmity10", "dragon": "/dragon", "RockWalk": "/rock"}]})");
    game.load(scene);
    raider = game.find("raider");
    ASSERT_TRUE(raider);
    chase = raider->getComponent<Enmity10>();
    mount = game.find("dragon")->getComponent<Dragon>();
    barrier = game.find("barrier");
    camera = game.world.findWithTag("MainCamera")->getComponent<MainCamera>();
    hm = game.player().getComponent<HealthManager>();
  }
  // Brings the mount to the detector and lets the run begin.
  void startRun() {
    mount->gameObject().setPosition({22, 3.3f});
    game.seconds(1.2f);
    ASSERT_EQ(chase->Speed, 10);
  }
  // Moves the barrier onto her: she begins to touch it.
  void touchBarrier() {
    barrier->setPosition({9, 0.7f});
    game.frames(2);
    barrier->setPosition(game.player().position() + Vec2{0, 0.7f});
    game.frames(3);
  }
  std::string state() { return raider->getComponent<Animator>()->currentState(); }

  Arena game;
  Ref<GameObject> raider, barrier;
  Enmity10* chase = nullptr;
  Dragon* mount = nullptr;
  MainCamera* camera = nullptr;
  HealthManager* hm = nullptr;
};

TEST_F(Chase, TheDragonComingNearStartsTheRunWithTheDragonAtItsSpeedAndTheViewPushedAhead) {
  load(false);
  game.seconds(1);
  EXPECT_FALSE(chase->IsWait) << "no dragon near yet";
  EXPECT_EQ(chase->Speed, 0);

  mount->gameObject().setPosition({22, 3.3f});
  game.frames(2);
  EXPECT_TRUE(chase->IsWait);
  game.seconds(0.8f);
  EXPECT_EQ(chase->Speed, 0) << "a second's start";
  game.seconds(0.3f);
  EXPECT_EQ(chase->Speed, 10);
  EXPECT_EQ(mount->Speed, 10);
  EXPECT_TRUE(camera->LeftCamera);
  EXPECT_EQ(state(), "Walk");
  EXPECT_FALSE(raider->findChild("Taunt")->activeSelf());
  EXPECT_NEAR(raider->getComponent<Body>()->velocity().x, 10, 1e-3);
  // Already half a view past the right edge of a view near x 0: the detector has done.
  EXPECT_FALSE(raider->findChild("Detector"));
}

TEST_F(Chase, ABarrierKillsWhateverHealthIsLeftAndSparesTheRevivedPlayerForItsGrace) {
  load(false);
  startRun();
  hm->currentHealth = 1;
  touchBarrier();
  EXPECT_TRUE(hm->dead || hm->currentHealth == 0) << "one point of health or a thousand";
  hm->currentHealth = 0;
  game.frames(2);
  EXPECT_TRUE(chase->IsWaitPervent);
  EXPECT_FALSE(barrier->getComponent<pervent>()->IsAction) << "harmless while she is dead";

  // Back on her feet: the barriers wait 2.5 s more before they kill again.
  ASSERT_GE(game.until([&] { return hm->currentHealth > 0; }, 6), 0);
  game.seconds(2.3f);
  touchBarrier();
  EXPECT_EQ(hm->currentHealth, hm->totalHealth) << "within the grace";
  game.seconds(0.4f);
  EXPECT_TRUE(barrier->getComponent<pervent>()->IsAction);
  EXPECT_TRUE(barrier->getComponent<BoxCollider>()->isTrigger());
  touchBarrier();
  EXPECT_EQ(hm->currentHealth, 0) << "after it";
}

TEST_F(Chase, AtTheWallItTurnsDropsShowsItsHealthAndTheBarriersBecomeGround) {
  load(true);
  startRun();
  auto* health = raider->getComponent<EnmitysHealth>();
  health->MinusHealth({.damage = 100});
  EXPECT_EQ(health->CurrentHealth, health->TotalHealth) << "fleeing, it is not to be hurt";
  ASSERT_GE(game.until([&] { return chase->IsWaitShoot; }, 6), 0);
  EXPECT_NEAR(raider->position().x, 80 - 0.65f - 0.3f, 0.3f) << "its front point at the wall";
  EXPECT_EQ(chase->Speed, 0);
  EXPECT_EQ(state(), "WaitShoot");
  EXPECT_TRUE(raider->getComponent<SpriteRenderer>()->flipX) << "it turns to face the player";
  EXPECT_FALSE(raider->getComponent<EnmitysHealth>()->enabled());

  game.seconds(0.55f);
  EXPECT_EQ(state(), "Shooter");
  EXPECT_TRUE(raider->findChild("Fire")->activeSelf());
  EXPECT_TRUE(raider->findChild("Health Bar")->activeSelf());
  EXPECT_TRUE(raider->getComponent<EnmitysHealth>()->enabled());
  EXPECT_FALSE(camera->LeftCamera);
  EXPECT_EQ(barrier->tag(), "Ground");
  EXPECT_EQ(Layers::name(barrier->layer()), "Ground");
  EXPECT_FALSE(barrier->getComponent<BoxCollider>()->isTrigger());
  EXPECT_FALSE(barrier->getComponent<pervent>()->IsAction);
  Body* rock = game.find("rock")->getComponent<Body>();
  EXPECT_EQ(rock->constraints(), Constraints::FreezePositionX | Constraints::FreezeRotation) << "the rock falls";
  const float rockY = game.find("rock")->position().y;
  Body* body = raider->getComponent<Body>();
  EXPECT_EQ(body->gravityScale(), 10);
  game.seconds(0.5f);
  EXPECT_LT(game.find("rock")->position().y, rockY - 0.5f);
  EXPECT_NEAR(raider->position().y, 0, 0.1f) << "dropped to the ground";

  // The barrier that killed is harmless now.
  game.putPlayer({3, 2.5f});
  game.seconds(1);
  EXPECT_FALSE(hm->dead);

  // Standing, it can be beaten: its gun goes out and the portal opens where it fell.
  const Vec2 fell = raider->position();
  health->MinusHealth({.damage = health->TotalHealth});
  game.frames(2);
  EXPECT_EQ(state(), "Dead");
  EXPECT_FALSE(raider->findChild("Fire")->activeSelf());
  ASSERT_GE(game.until([&] { return !game.find("raider"); }, 3), 0);
  GameObject* portal = game.find("hole(Clone)");
  ASSERT_TRUE(portal);
  EXPECT_NEAR(portal->position().x, fell.x - 3, 0.1f);
}

TEST_F(Chase, TheShotReaches15Point5AlongItsAimAndTheBulletCarriesNoDamage) {
  load(false);
  game.seconds(0.2f);
  raider->setPosition({20, 0});
  raider->getComponent<Body>()->setGravityScale(0);
  game.frames(2);
  const Vec2 muzzle = raider->findChild("Fire")->position();
  struct Case { float distance; bool hurts; };
  for (Case c : {Case{15.2f, true}, Case{15.9f, false}}) {
    // Her body's near edge stands `distance` from the muzzle.
    game.putPlayer({muzzle.x - c.distance - 0.35f, 0.05f});
    game.frames(2);
    hm->currentHealth = hm->totalHealth;
    chase->Shoot();
    EXPECT_EQ(hm->currentHealth < hm->totalHealth, c.hurts) << "at " << c.distance;
    if (c.hurts) {
      EXPECT_EQ((hm->totalHealth - hm->currentHealth) % Enmity10::kShotDamage, 0);
    }
    game.seconds(0.5f);
    EXPECT_EQ(hm->currentHealth < hm->totalHealth, c.hurts) << "the bolt flying on does nothing more";
  }
}

}  // namespace
}  // namespace wf::test
