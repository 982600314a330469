// The dragon mount from its template: boarding only once its back is solid,
// the flight that holds the rider at her distance but not at her height, the
// revival on its back at the boarding height, no second start, and the
// landing that becomes the revival point.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/World.h"
#include "src/bosses/Dragon.h"
#include "src/core/Library.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

class Ride : public ::testing::Test {
 protected:
  // A ledge whose top is at y 0 up to x 0, the mount beside it with its back
  // level with the ledge, open air to x 30 and the landing ground beyond,
  // its top at y -1.
  void SetUp() override {
    game.load(ArenaScene{.player = Vec2{-1, 0.05f}, .flatGround = false}
                  .ground("ledge", {-10, -0.5f}, {20, 1})
                  .ground("shore", {40, -1.5f}, {20, 1})
                  .add(R"({"template": "DragonMount", "name": "dragon", "position": [1.3, -0.26]})"));
    mount = game.find("dragon");
    ASSERT_TRUE(mount);
    dragon = mount->getComponent<Dragon>();
    hm = game.player().getComponent<HealthManager>();
    ctl = game.player().getComponent<Controller>();
  }
  void openBack() { dragon->body->setTrigger(false); }
  // Walks her onto its back and waits for the take-off.
  void board() {
    openBack();
    game.frames(2);
    game.putPlayer({1.3f, 0.05f});
    ASSERT_GE(game.until([&] { return dragon->IsFly; }, 1), 0);
  }
  void dieAndComeBack() {
    hm->MinusHealth({.damage = hm->currentHealth});
    ASSERT_TRUE(hm->dead);
    game.frames(2);
    ASSERT_GE(game.until([&] { return !hm->dead && ctl && !ctl->isdead; }, 5), 0);
    game.frames(2);
  }

  Arena game;
  Ref<GameObject> mount;
  Dragon* dragon = nullptr;
  HealthManager* hm = nullptr;
  Controller* ctl = nullptr;
};

TEST_F(Ride, TakesNoRiderUntilItsBackIsSolidThenFliesOffWithHerAtHerDistance) {
  game.putPlayer({1.3f, 0.3f});
  game.seconds(0.5f);
  EXPECT_FALSE(dragon->IsFly) << "a back that is still a trigger carries no one";
  EXPECT_TRUE(mount->children().front()->activeSelf()) << "the bubble asks for the chest";

  openBack();
  game.frames(1);
  EXPECT_FALSE(mount->children().front()->activeSelf());
  EXPECT_FALSE(dragon->IsSpeech);
  game.putPlayer({1.0f, 0.05f});
  ASSERT_GE(game.until([&] { return dragon->IsFly; }, 1), 0);
  EXPECT_TRUE(ctl->LockX);
  EXPECT_EQ(dragon->Speed, 0) << "boarding";
  const float distance = dragon->Distace;
  EXPECT_NEAR(distance, game.player().position().x - mount->position().x, 0.05f);
  game.seconds(0.35f);
  EXPECT_EQ(dragon->Speed, 6);
  const float x0 = mount->position().x;
  game.seconds(1);
  EXPECT_NEAR(mount->position().x - x0, 6, 0.3f);
  EXPECT_NEAR(game.player().position().x - mount->position().x, distance, 0.1f) << "held at her distance";
  EXPECT_NEAR(mount->position().y, -0.26f, 1e-3) << "it flies level";
}

TEST_F(Ride, HoldsNotHerHeightButPutsHerBackAtTheBoardingHeightWhenSheRevives) {
  board();
  const float boardedAt = dragon->PosY;
  game.seconds(0.5f);
  game.tap(Key::Space);
  game.seconds(0.3f);
  EXPECT_GT(game.player().position().y, boardedAt + 1) << "a jump on its back rises freely";

  game.seconds(1);
  // A death in flight: she comes back at the saved point, and it puts her on
  // its back again at the height she boarded at.
  Library::run().SavePosition = {-8, 0.05f};
  dieAndComeBack();
  EXPECT_NEAR(game.player().position().y, boardedAt, 0.15f);
  EXPECT_NEAR(game.player().position().x - mount->position().x, dragon->Distace, 0.15f);
  EXPECT_FALSE(dragon->IsDead);
}

TEST_F(Ride, ASecondTouchInFlightStartsNoSecondRide) {
  board();
  game.seconds(0.5f);
  const float boardedAt = dragon->PosY, distance = dragon->Distace;
  // Up off its back and down again: she leaves its trigger area and touches it anew.
  game.tap(Key::Space);
  game.seconds(1.2f);
  EXPECT_EQ(dragon->PosY, boardedAt);
  EXPECT_EQ(dragon->Distace, distance);
  EXPECT_EQ(dragon->Speed, 6);
}

TEST_F(Ride, LandsOnItsGroundLetsHerGoAndMakesTheLandingHerRevivalPoint) {
  board();
  ASSERT_GE(game.until([&] { return dragon->IsDestroy; }, 8), 0);
  const Vec2 landing = mount->position();
  EXPECT_GT(landing.x, 28) << "over the landing ground";
  EXPECT_EQ(dragon->Speed, 0);
  EXPECT_TRUE(dragon->body->isTrigger()) << "she drops off its back";
  EXPECT_FALSE(ctl->LockX);
  EXPECT_NEAR(Library::run().SavePosition.x, landing.x, 1e-3);
  EXPECT_NEAR(Library::run().SavePosition.y, landing.y, 1e-3);
  game.seconds(0.6f);
  EXPECT_FALSE(game.find("dragon")) << "it leaves";

  dieAndComeBack();
  EXPECT_NEAR(game.player().position().x, landing.x, 0.3f) << "she revives where it landed";
}

// A mount with no speed would hold its rider locked where it waits.
TEST(RideData, AStillMountIsRefusedNamingTheFileTheComponentAndTheField) {
  GameWorld game;
  const std::string file = game.dir.write("bad_mount.json", R"({"name": "bad", "objects": [
    {"name": "It", "components": [{"type": "Dragon", "DefSpeed": 0}]}]})").string();
  try {
    game.world.loadSceneNow(file);
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    for (const char* part : {"bad_mount.json", "Dragon", "DefSpeed", "not 0"}) EXPECT_THAT(e.what(), ::testing::HasSubstr(part));
  }
}

}  // namespace
}  // namespace wf::test
