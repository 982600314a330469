// The shadow boss from its templates: the arena that wakes it, where its
// copies rise and how many, their bolts, the copies' two-call hide and
// removal, the coloured countdown of a struck-down copy, and the boss's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIText.h"
#include "src/bosses/ShadowBoss.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Plays the shadow boss's fight in a flat arena and checks how its copies rise, fire, sink and
// die, and how the heart itself ends. The player starts outside, so nothing rises until enter()
// brings her in and the heart wakes. Copies then come on the game's own clock: nextCopy() runs it
// forward and hands out a copy not met before, with seen as its memory, and boltsSeen() keeps a
// running total in bolts the same way. Since copies go on rising while a test waits, tests about a
// single one clear SetCreate and stop the heart's routines.
class Shadow : public ::testing::Test {
 protected:
  // The heart at x 10 on the ground; its arena from x -8 to 12. Nova far to
  // the left, outside it.
  void SetUp() override {
    game.load(ArenaScene{.name = "level10", .player = Vec2{-25, 0.05f}}
                  .camera()
                  .add(R"({"template": "ShadowHeart", "position": [10, 0]})")
                  .add(R"({"template": "LevelMusic", "components": [{"type": "AudioSource", "clip": "music_temple"}]})"));
    boss = game.world.find("ShadowHeart");
    ASSERT_TRUE(boss);
    // HeartShadow sits on the Arena child, whose area wakes it, while the health and the animator
    // are on the boss object itself.
    heart = boss->findChild("Arena")->getComponent<HeartShadow>();
    ASSERT_TRUE(heart);
  }
  // Into the arena, and held there, facing right, unharmed.
  void enter(Vec2 at = {0, 0.05f}) {
    // Keeps bolts from killing her during long waits. A test that measures damage has to unlock it
    // again after enter().
    game.player().getComponent<HealthManager>()->lockHealth = true;
    game.putPlayer(at);
    game.frames(2);
    ASSERT_TRUE(heart->SetCreate);
  }
  std::vector<GameObject*> copies() { return game.named("ShadowCopy(Clone)"); }
  // Frames until a new copy rises (none seen before); it, or null.
  GameObject* nextCopy(float limit = 2) {
    GameObject* found = nullptr;
    game.until([&] {
      // If several unseen copies are out in the same frame the last one is returned; the others
      // stay out of seen and are left for later calls.
      for (GameObject* c : copies())
        if (std::find(seen.begin(), seen.end(), Ref<GameObject>(c)) == seen.end()) found = c;
      return found != nullptr;
    }, limit);
    // On a time-out nothing is added and the result is null, so the size of seen also tells
    // whether a copy was found.
    if (found) seen.emplace_back(found);
    return found;
  }
  // Every bolt seen so far, counted once.
  int boltsSeen() {
    // Only bolts alive at the moment of the call are found, and a bolt lasts a second at most, so
    // a running total needs frequent calls.
    for (GameObject* b : game.named("ShadowBolt(Clone)"))
      if (std::find(bolts.begin(), bolts.end(), Ref<GameObject>(b)) == bolts.end()) bolts.emplace_back(b);
    return int(bolts.size());
  }
  ShadowBoss& copyOf(GameObject* c) { return *c->getComponent<ShadowBoss>(); }
  std::string digits(GameObject* c) { return c->findChild("HealthBar/Time")->getComponent<UIText>()->text; }

  Arena game;
  Ref<GameObject> boss;
  HeartShadow* heart = nullptr;
  // Held as Refs because these objects are destroyed while the lists still name them.
  std::vector<Ref<GameObject>> seen, bolts;
};

TEST_F(Shadow, TheFirstCopyRisesASecondAfterSheEntersOneUnitBehindHerFacingHer) {
  // Three times the delay of the first rise, so a heart already awake would have raised a copy by
  // now.
  game.seconds(3);
  EXPECT_TRUE(copies().empty()) << "nothing before she comes in";
  enter({2, 0.05f});
  EXPECT_FALSE(heart->getComponent<BoxCollider>()->enabled()) << "its area wakes it once";
  // Stops just short of the second: two frames in enter() and 0.9 s here make about 0.93 s. The
  // call below allows the little that remains.
  EXPECT_LT(game.until([&] { return !copies().empty(); }, 0.9f), 0);
  GameObject* first = nextCopy(0.3f);
  ASSERT_TRUE(first);
  game.frames(1);  // it starts
  EXPECT_NEAR(first->position().x, game.player().position().x - 1, 0.05) << "a unit behind her";
  EXPECT_NEAR(first->position().y, game.player().position().y, 0.05);
  // She stands at x 2 and the copy at x 1, so a scale of -1 looks to the right. In the mirrored
  // case below it stands on her right and has 1.
  EXPECT_EQ(first->localScale().x, -1) << "turned to face her";
  EXPECT_TRUE(first->getComponent<BoxCollider>()->enabled());
  EXPECT_TRUE(first->getComponent<Animator>()->enabled());
  EXPECT_TRUE(game.played("shadow_rise"));

  // Facing left, the copy comes on her right.
  SetUp();
  // SetUp has just reloaded the scene, so her facing must be set anew, and before the rise, as it
  // decides the copy's side.
  game.player().setLocalScale({-1, 1});
  enter({2, 0.05f});
  GameObject* other = nextCopy(1.2f);
  ASSERT_TRUE(other);
  game.frames(1);
  EXPECT_NEAR(other->position().x, game.player().position().x + 1, 0.05);
  EXPECT_EQ(other->localScale().x, 1);
}

TEST_F(Shadow, LaterCopiesRiseWithinThreeUnitsOfThatSpotNeverBelowTheLimitAndNeverAFourth) {
  enter({2, 0.05f});
  // The spot the offsets are measured from: she is at x 2 facing right, so it is x 1.
  const Vec2 behind{game.player().position().x - 1, game.player().position().y};
  const float limit = boss->findChild("Arena/LimitBottom")->position().y;
  int risen = 0, most = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    // She is put back each frame so that the spot computed above stays the right one for all
    // twelve seconds.
    game.putPlayer({2, 0.05f});
    game.frames(1);
    const auto now = copies();
    most = std::max(most, int(now.size()));
    for (GameObject* c : now) {
      if (std::find(seen.begin(), seen.end(), Ref<GameObject>(c)) != seen.end()) continue;
      seen.emplace_back(c);
      ++risen;
      const Vec2 at = c->position();
      EXPECT_GE(at.y, limit - 1e-3) << "never below LimitBottom";
      // The first one rises on the spot itself, which has its own test; the spread is for those
      // after it.
      if (risen == 1) continue;
      const float dx = at.x - behind.x;
      // With the spot at x 1 the places run from x -2 to 3. A copy at x 3 has an offset of 2 and
      // passes; one at x 2.5 has 1.5 and fails as not whole.
      EXPECT_TRUE(dx >= -3.05f && dx <= 2.05f && std::fabs(dx - std::round(dx)) < 0.05f) << "whole units, -3 to 2: " << dx;
    }
    EXPECT_LE(int(now.size()), 3) << "never a fourth at frame " << frame;
  }
  // The check in the loop only bounds the number from above; this one shows that three are really
  // reached.
  EXPECT_EQ(most, 3) << "three at a time";
  EXPECT_GE(risen, 6) << "they keep coming as others go";
}

TEST_F(Shadow, WhenTheCopyAtTheFirstPlaceGoesTheNextRisesExactlyBehindHerAgain) {
  enter({2, 0.05f});
  GameObject* first = nextCopy();
  ASSERT_TRUE(first);
  EXPECT_EQ(heart->PlayerIndex, 0);
  ASSERT_TRUE(nextCopy());  // the second, somewhere near
  // Removed directly, without a countdown, to free the first place while the second copy still
  // stands.
  game.world.destroy(first);
  game.frames(2);
  // -1 marks the first place as free; it was 0 while the first copy held it.
  EXPECT_EQ(heart->PlayerIndex, -1);
  // Moved so that the old and new spots differ: behind her was x 1 and is now x -4.
  game.putPlayer({-3, 0.05f});
  GameObject* again = nextCopy();
  ASSERT_TRUE(again);
  EXPECT_NEAR(again->position().x, -4, 0.05) << "a unit behind her where she stands now";
}

TEST_F(Shadow, ACopyFiresFiveBoltsFromItsFrontInTheWaySheFacesEachHurtingOnce) {
  enter({2, 0.05f});
  GameObject* copy = nextCopy();
  ASSERT_TRUE(copy);
  // Without both of these another copy could rise and its bolts would be counted with this one's.
  heart->SetCreate = false;  // this one alone
  heart->stopAllRoutines();
  // enter() locked her health, and the damage below can only be measured with it open.
  game.player().getComponent<HealthManager>()->lockHealth = false;
  const int health = game.playerHealth();
  std::vector<Ref<GameObject>> bolts;
  std::vector<int> firedAt;
  // 100 frames hold five bolts 18 frames apart, 72 from first to last, with time left for the last
  // to hit.
  for (int frame = 1; frame <= 100; ++frame) {
    game.putPlayer({2, 0.05f});
    game.frames(1);
    for (GameObject* b : game.named("ShadowBolt(Clone)"))
      if (std::find(bolts.begin(), bolts.end(), Ref<GameObject>(b)) == bolts.end()) {
        bolts.emplace_back(b);
        firedAt.push_back(frame);
        // At speed 20 a bolt covers a third of a unit in one frame, so the tolerance allows for
        // the frame it may already have flown.
        EXPECT_NEAR(b->position().x, copy->position().x + 1, 0.35) << "from its front: where she stands";
        EXPECT_FLOAT_EQ(b->getComponent<ShadowEffect>()->Speed, 20);
        EXPECT_EQ(b->localScale().x, 1);
      }
  }
  ASSERT_EQ(bolts.size(), 5u) << "five, and no more";
  for (size_t i = 1; i < firedAt.size(); ++i) EXPECT_NEAR(firedAt[i] - firedAt[i - 1], 18, 1) << "0.3 s apart";
  EXPECT_EQ(game.playerHealth(), health - 5 * 50) << "each bolt once, 50 each";
}

TEST_F(Shadow, ABoltThatHitsNothingGoesAfterASecond) {
  GameObject& bolt = *game.world.spawn("ShadowBolt", {-10, 5}, 0);
  Ref<GameObject> b = &bolt;
  // A bolt spawned by hand has to be given its speed, and the sign sets the direction: half a
  // second at -20 takes it from x -10 to -20.
  bolt.getComponent<ShadowEffect>()->Speed = -20;
  game.seconds(0.5f);
  ASSERT_TRUE(b);
  EXPECT_NEAR(b->position().x, -20, 0.5);
  // Brings the total to 1.05 s, just past the bolt's one second.
  game.seconds(0.55f);
  EXPECT_FALSE(b);
}

TEST_F(Shadow, AfterThreeSecondsACopySinksAndItsHideAndRemovalActOnlyOnTheirSecondCall) {
  enter();
  GameObject* c = nextCopy();
  ASSERT_TRUE(c);
  Ref<GameObject> copy = c;
  ShadowBoss& s = copyOf(c);
  game.seconds(0.5f);
  EXPECT_TRUE(c->findChild("HealthBar")->activeSelf()) << "its rise showed its bar";
  // 2.9 s after the rise it must still be up; the 0.2 s below carry it past three seconds, when it
  // sinks.
  game.seconds(2.4f);
  EXPECT_NE(c->getComponent<Animator>()->currentState(), "Down");
  game.seconds(0.2f);
  EXPECT_EQ(c->getComponent<Animator>()->currentState(), "Down");

  // By hand now, from a fresh copy.
  GameObject* d = nextCopy();
  ASSERT_TRUE(d);
  ShadowBoss& t = copyOf(d);
  // The animations call the same methods, and a call from them would upset the count of first and
  // second calls made here.
  d->getComponent<Animator>()->setEnabled(false);  // its animations make no calls
  // With its animator off the rise cannot show the bar, so it is shown by hand; otherwise its
  // hiding would prove nothing.
  t.ShowHealthBar();
  t.SetHide();
  EXPECT_TRUE(d->getComponent<BoxCollider>()->enabled()) << "the first call only counts";
  EXPECT_TRUE(d->findChild("HealthBar")->activeSelf());
  t.SetHide();
  EXPECT_FALSE(d->getComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(d->findChild("HealthBar")->activeSelf());
  Ref<GameObject> gone = d;
  t.DestroyThis();
  game.frames(1);
  EXPECT_TRUE(gone) << "the first call only counts";
  t.DestroyThis();
  game.frames(1);
  EXPECT_FALSE(gone);
  // The countdown starts from 5, so an unchanged 5 means that sinking by age never began one.
  EXPECT_EQ(s.CountTime, 5) << "the first copy counted nothing down";
}

TEST_F(Shadow, StruckDownACopyCountsDownInColouredDigitsAndVanishesInTwoSeconds) {
  enter();
  GameObject* c = nextCopy();
  ASSERT_TRUE(c);
  Ref<GameObject> copy = c;
  game.seconds(0.4f);
  heart->SetCreate = false;  // this one alone
  heart->stopAllRoutines();
  // The reference for the last check: bolts fired before the death are in it, so any increase
  // comes from after it.
  const int fired = boltsSeen();
  EXPECT_EQ(fired, 1) << "one bolt by 0.4 s";
  c->getComponent<EnemysHealth>()->ChangedHealth(-1000);
  game.frames(3);
  ShadowBoss& s = copyOf(c);
  EXPECT_TRUE(s.IsDead) << "its death called OnDead";
  s.OnDead();  // a second call starts no second countdown
  EXPECT_TRUE(c->findChild("HealthBar/Time")->activeSelf());
  const char* outline[] = {"#0056FFFF", "#000000FF", "#00FF4BFF", "#FF0000FF"};
  // The colours are listed in the order the digits appear: 4 uses entry 0, 3 uses entry 1, and 1
  // uses entry 3.
  for (int shown = 4; shown >= 1; --shown) {
    // A digit lasts 0.4 s, and the limit adds a small margin. boltsSeen() is in the condition so
    // that it runs every frame and no bolt goes uncounted; one was fired already, so it never
    // holds the condition back.
    ASSERT_GT(game.until([&] { return boltsSeen() && digits(c) == std::to_string(shown); }, 0.45f), 0) << shown;
    const Color want = Library::HexColor(outline[4 - shown]);
    const Color got = c->findChild("HealthBar/Time")->getComponent<UIText>()->outlineColor;
    EXPECT_NEAR(got.r, want.r, 1e-3);
    EXPECT_NEAR(got.g, want.g, 1e-3);
    EXPECT_NEAR(got.b, want.b, 1e-3);
  }
  EXPECT_TRUE(copy);
  EXPECT_GT(game.until([&] { return !copy; }, 0.45f), 0) << "gone at 2.0 s";
  EXPECT_EQ(boltsSeen(), fired) << "struck down, it fired no more";
}

TEST_F(Shadow, ACopyStruckDownAsItSinksStillCountsDownAndVanishes) {
  enter();
  GameObject* c = nextCopy();
  ASSERT_TRUE(c);
  Ref<GameObject> copy = c;
  ASSERT_GT(game.until([&] { return c->getComponent<Animator>()->currentState() == "Down"; }, 3.5f), 0);
  c->getComponent<EnemysHealth>()->ChangedHealth(-1000);
  game.frames(3);
  EXPECT_TRUE(copyOf(c).IsDead);
  // With the three frames above this is about 1.9 s: the digit 1 is showing and the end at 2.0 s
  // has not come. The sinking it had begun must not remove it earlier.
  game.seconds(1.85f);
  EXPECT_TRUE(copy) << "still counting";
  EXPECT_EQ(copyOf(c).CountTime, 1);
  game.seconds(0.2f);
  EXPECT_FALSE(copy);
}

TEST_F(Shadow, StruckDownTheHeartOpensOnePortalAndRaisesNoMoreCopies) {
  auto* music = game.world.find("Music")->getComponent<AudioSource>();
  EXPECT_EQ(music->clip.name(), "music_temple");
  enter();
  EXPECT_EQ(music->clip.name(), "music_shadow") << "its fight has its own track";
  ASSERT_TRUE(nextCopy());
  auto* health = boss->getComponent<EnemysHealth>();
  // Exactly its full health, so this one blow must be enough.
  health->ChangedHealth(-health->TotalHealth);
  game.frames(2);
  EXPECT_TRUE(heart->IsDead);
  EXPECT_EQ(music->clip.name(), "music_temple") << "and gives the level's back";
  EXPECT_EQ(game.count("hole(Clone)"), 1);
  EXPECT_EQ(boss->getComponent<Animator>()->currentState(), "Dead");
  EXPECT_TRUE(game.played("heart_shatter"));
  const int before = int(seen.size());
  // Long enough for further copies to rise if the heart still raised them, and for the break-up to
  // finish.
  game.seconds(3);
  EXPECT_FALSE(nextCopy(0.1f)) << "no copy after its death";
  EXPECT_EQ(int(seen.size()), before);
  EXPECT_EQ(game.count("hole(Clone)"), 1) << "one portal";
  EXPECT_FALSE(boss) << "it shattered away";
  GameObject* portal = game.world.find("hole(Clone)");
  ASSERT_TRUE(portal);
  // The portal opens three units to the left of the heart, at x 7.
  EXPECT_NEAR(portal->position().x, 10 - 3, 1e-3);
}

}  // namespace
}  // namespace wf::test
