// Skill projectiles: damage once, lifetimes, the stretching beam.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "player/TestLevel.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/player/Controller.h"
#include "src/player/PowerManager.h"
#include "src/player/Skills.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

class Projectiles : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(level(false));
    game.frames(5);
  }
  // A ball flying right at 6 units a second from x 2, at head height.
  Skills& ball(bool destroy, bool damage) {
    GameObject* o = game.world.createObject("Ball");
    o->setPosition({2, 1});
    auto* body = o->addComponent<Body>();
    body->setGravityScale(0);
    o->addComponent<CircleCollider>()->setTrigger(true);
    auto* s = o->addComponent<Skills>();
    // At 6 units/s this lifetime would carry an unhindered ball 9 units. A target at x 4 has its
    // near edge at 3.75 and is met within the first 0.3 s.
    s->timeDestroy = 1.5f;
    s->IsDestroy = destroy;
    s->IsDamage = damage;
    s->IsSound = true;
    s->Index = 4;
    body->setVelocity({6, 0});
    return *s;
  }
  EnmitysHealth& target(float x) {
    GameObject* e = game.world.createObject("Target");
    e->setTag("Enmitys");
    e->setPosition({x, 1});
    e->addComponent<BoxCollider>()->setSize({0.5f, 2});
    auto* h = e->addComponent<EnmitysHealth>();
    // Far more health than one strike takes, so the target survives and the loss can be read from
    // it.
    h->TotalHealth = h->CurrentHealth = 100000;
    return *h;
  }
  int hits() {
    int n = 0;
    for (const auto& s : game.audio.log()) n += s.clip == "hit";
    return n;
  }
  GameWorld game;
};

TEST_F(Projectiles, ADamagingBallStopsAtTheFirstEnemyAndDamagesItOnce) {
  auto& first = target(4);
  // The targets are 0.5 wide and overlap from 4.05 to 4.25, so a ball that flew on after its first
  // strike would reach the second one too.
  auto& second = target(4.3f);
  Ref<Skills> shot = &ball(false, true);
  game.seconds(1);
  // A sum below 200000 shows that at least one was hurt; the next check shows that the other was
  // left alone.
  EXPECT_LT(first.CurrentHealth + second.CurrentHealth, 200000);
  EXPECT_TRUE(first.CurrentHealth == 100000 || second.CurrentHealth == 100000);  // one of them only
  ASSERT_TRUE(shot);
  // A ball that had not stopped would be near x 8 after this second.
  EXPECT_LT(shot->gameObject().position().x, 4.5f);  // frozen where it struck
  EXPECT_GE(hits(), 1);
}

TEST_F(Projectiles, WithoutIsDestroyTheLifetimeEndsIt) {
  target(4);
  Ref<Skills> shot = &ball(false, false);
  // The ball met the target long before this, so being alive at 1.4 s shows that the touch did not
  // end it. At 1.6 s its lifetime of 1.5 s is over.
  game.seconds(1.4f);
  EXPECT_TRUE(shot);
  game.seconds(0.2f);
  EXPECT_FALSE(shot);
}

TEST_F(Projectiles, WithIsDestroyTheFirstTouchEndsIt) {
  target(4);
  Ref<Skills> shot = &ball(true, false);
  // isPlayer turns true at the first touch, and the loop stops in that very frame, while the ball
  // still exists. It also stops if the ball vanishes first, which the assertion after it catches.
  for (int i = 0; i < 60 && shot && !shot->isPlayer; ++i) game.frames(1);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(shot->isPlayer);
  game.frames(3);  // 0.02 s later
  EXPECT_FALSE(shot);
}

TEST_F(Projectiles, TheBeamPartStretchesWithTheDistanceTravelled) {
  GameObject* beam = game.world.createObject("Beam");
  GameObject* part = game.world.createObject("Body", beam);
  beam->setPosition({0, 5});
  auto* s = beam->addComponent<Skills>();
  s->objScale = part;
  s->fix_scale = 0.5f;
  s->timeDestroy = 10;
  // The beam needs one frame at its starting point, since the distance is measured from there.
  game.frames(1);
  beam->setPosition({4, 5});
  game.frames(1);
  // The part starts at scale 1, and 4 units travelled at a fix_scale of 0.5 add 2.
  EXPECT_NEAR(part->localScale().x, 3, 1e-4);
}

// Bats (tag "Bird") fly in level13; the fighter's shots must hit them as the combo does.
TEST_F(Projectiles, TheFightersBallBurstAndBeamEachKillABat) {
  Controller& ctl = *game.player().getComponent<Controller>();
  struct Shot {
    const char* what;
    int attack;
  } shots[] = {{"ball", 5}, {"burst", 6}, {"beam", 7}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.what);
    GameObject* bat = game.world.spawn(Templates::get("Bat"), {5, 1.15f});
    Ref<EnmitysHealth> health = bat->getComponent<EnmitysHealth>();
    ASSERT_EQ(bat->tag(), "Bird");
    // Shots cost power, so the meter is refilled or a later one might be refused.
    game.player().getComponent<PowerManager>()->CurrentPower = 1000;
    ctl.AttackK = shot.attack == 6 ? 2 : 0;  // the third K is the burst
    game.tap(shot.attack == 7 ? Key::L : Key::K);
    EXPECT_EQ(ctl.CurrentAttack, shot.attack);
    // Waits up to 180 frames but stops at the death, because the health component goes away with
    // the bat soon after and could no longer be read.
    for (int i = 0; i < 180 && health && !health->Isdead; ++i) game.frames(1);
    ASSERT_TRUE(health);
    EXPECT_TRUE(health->Isdead);
    EXPECT_EQ(health->CurrentHealth, 0);
    game.seconds(2);  // the death animation removes it
    EXPECT_FALSE(health);
  }
}

}  // namespace
}  // namespace wf::test
