// The barrage bosses from their templates: the storm mage's volleys of orbs
// inside its arena's limits, one hit per volley, the partner it calls when
// it falls; the disciple's rings of bolts and its portal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "src/bosses/Disciple.h"
#include "src/bosses/MageNew.h"
#include "src/enemies/EnemysHealth.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Nova far to the left of the mage, who floats at x 10 with its arena from
// x -0.6 to 20.6 and its partner waiting, switched off, at x 16.
class Mage : public ::testing::Test {
 protected:
  // The partner's template is loaded switched off, and the mage's script is given its path as
  // `Boss`. A fatal failure in here keeps the test body from running, so the tests can use `brain`
  // and `health` unchecked.
  void SetUp() override {
    game.load(ArenaScene{.player = Vec2{-20, 0.05f}}.camera().add(
        R"({"template": "mage new", "position": [10, 0],
            "components": [{"type": "EnemysHealth", "TotalHealth": 1000, "CurrentHealth": 1000}],
            "overrides": {"Script": {"components": [{"type": "MageNew", "Boss": "/Disciple"}]}}})").add(
        R"({"template": "Disciple", "position": [16, 0], "active": false})"));
    mage = game.find("mage new");
    ASSERT_TRUE(mage);
    brain = mage->findChild("Script")->getComponent<MageNew>();
    health = mage->getComponent<EnemysHealth>();
  }
  // Any x well inside the arena will do; the three frames give the mage time to notice her.
  void enter(float x = 6) {
    game.putPlayer({x, 0.05f});
    game.frames(3);
    ASSERT_TRUE(brain->IsPlayer);
  }
  // The orbs of the latest volley, once it has come.
  std::vector<GameObject*> volley() {
    // Entries whose orb has already gone are left out. The pointers are plain ones, good only
    // until an orb is destroyed, so a test that runs on past a burst holds a Ref instead.
    std::vector<GameObject*> orbs;
    for (const auto& o : brain->List)
      if (o) orbs.push_back(o.get());
    return orbs;
  }
  // `rfind` with position 0 tests for a prefix, so a sound from a child of an orb counts as well.
  // Tests compare two counts, one from before the burst and one from after.
  int bursts() {
    int n = 0;
    for (const SoundStarted& s : game.audio.log()) n += s.clip == "hit" && s.object.rfind("MageOrb(Clone)", 0) == 0;
    return n;
  }

  // Declared first and so destroyed last, after the Ref to the mage. `brain` and `health` are
  // plain pointers into the mage and must not be used once it has gone.
  Arena game;
  Ref<GameObject> mage;
  MageNew* brain = nullptr;
  EnemysHealth* health = nullptr;
};

TEST_F(Mage, WaitsForThePlayerThenShutsItsArenaAndCallsAVolleyEverySecondInsideItsLimits) {
  game.seconds(2);
  EXPECT_FALSE(brain->IsPlayer);
  EXPECT_TRUE(game.named("MageOrb(Clone)").empty());
  GameObject* lock = mage->findChild("Lock Ground");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->activeSelf());

  enter();
  EXPECT_TRUE(lock->activeInHierarchy());
  // The volleys' limits lie 9.4 to each side of the mage at x 10, from 0.6 to 19.4, a little
  // inside the arena's own ends.
  EXPECT_FLOAT_EQ(brain->left, 10 - 9.4f);
  EXPECT_FLOAT_EQ(brain->right, 10 + 9.4f);
  EXPECT_FLOAT_EQ(brain->bottom, 0.4f);
  EXPECT_FLOAT_EQ(brain->top, 3.4f);
  game.seconds(0.9f);
  EXPECT_TRUE(brain->List.empty()) << "the first volley comes a second after she walks in";

  std::set<int> sizes;
  std::set<const GameObject*> seen;
  for (int v = 0; v < 12; ++v) {
    // A volley counts as new when its first orb has not been seen yet. The 1.2 s allowed leaves
    // some room over the one second between volleys.
    ASSERT_GT(game.until([&] { return !brain->List.empty() && !seen.count(brain->List.front().get()); }, 1.2f), 0);
    auto orbs = volley();
    seen.insert(orbs.front());
    sizes.insert(int(orbs.size()));
    EXPECT_GE(orbs.size(), 10u);
    EXPECT_LE(orbs.size(), 19u);
    for (GameObject* o : orbs) {
      EXPECT_GE(o->position().x, brain->left);
      EXPECT_LE(o->position().x, brain->right);
      EXPECT_GE(o->position().y, brain->bottom);
      EXPECT_LE(o->position().y, brain->top);
    }
    auto first = std::count_if(orbs.begin(), orbs.end(), [](GameObject* o) { return o->getComponent<MageBullet>()->IsAudio; });
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(orbs.front()->getComponent<MageBullet>()->IsAudio) << "the first orb keeps the sound";
  }
  EXPECT_GT(sizes.size(), 2u) << "volleys differ in size";
}

TEST_F(Mage, AVolleyThatOverlapsThePlayerInSeveralPlacesCostsFiftyOnceAndOneBurstIsHeard) {
  enter(4);
  // Three volleys in a row, each gathered round her before it bursts; the
  // next volley is called in the very frame the last one bursts.
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    // Null when no volley has come yet; otherwise the wait below ends when another orb stands at
    // the front of the list.
    const GameObject* before = brain->List.empty() ? nullptr : brain->List.front().get();
    ASSERT_GT(game.until([&] { return !brain->List.empty() && brain->List.front().get() != before; }, 1.5f), 0);
    // Refs, because the orbs may be destroyed while the test waits; `!orbs[0]` below then reads as
    // burst and gone.
    std::vector<Ref<GameObject>> orbs;
    for (GameObject* o : volley()) {
      // Every orb of the volley is put on the same spot over her. With ten orbs or more, a cost of
      // 50 for each would take at least 500, so a loss of just 50 shows that the volley counts
      // once.
      o->setPosition(game.player().position() + Vec2{0, 1});
      orbs.emplace_back(o);
    }
    const int hp = game.playerHealth();
    const int heard = bursts();
    ASSERT_GT(game.until([&] { return !orbs[0] || orbs[0]->getComponent<MageBullet>()->IsExplosion; }, 1.2f), 0);
    // Time for the other orbs to burst too, so that a second hit or a second sound would show up
    // in the checks.
    game.frames(20);
    EXPECT_EQ(game.playerHealth(), hp - 50);
    EXPECT_EQ(bursts(), heard + 1) << "only the first orb of the volley is heard";
  }
}

TEST_F(Mage, AnOrbThatBurstsWithoutThePlayerHurtsNoneAndGoesWhenItsSoundIsOver) {
  enter(4);
  ASSERT_GT(game.until([&] { return !brain->List.empty(); }, 1.5f), 0);
  for (GameObject* o : volley()) o->setPosition({15, 3});
  // The first orb is the one that carries the sound, so it has to outlive its burst: its collider
  // is off at once, and the object goes later.
  Ref<GameObject> first = volley().front();
  ASSERT_GT(game.until([&] { return first->getComponent<MageBullet>()->IsDead; }, 2), 0);
  EXPECT_EQ(game.playerHealth(), 1000);
  EXPECT_FALSE(first->getComponent<CircleCollider>()->enabled());
  ASSERT_GT(game.until([&] { return !first; }, 2), 0) << "gone once its sound has played";
}

TEST_F(Mage, FallenItKeepsTheArenaShutAndCallsItsPartner) {
  enter();
  // Looked up while it is still a child of the mage. The fall must detach it, or it would be
  // destroyed together with the mage.
  Ref<GameObject> lock = mage->findChild("Lock Ground");
  Ref<GameObject> partner = game.world.findByPath("Disciple");
  ASSERT_TRUE(partner);
  EXPECT_FALSE(partner->activeSelf());
  // The argument is a change, not a new value: minus TotalHealth takes all 1000 away in one blow.
  health->ChangedHealth(-health->TotalHealth);
  game.frames(1);
  EXPECT_EQ(mage->getComponent<Animator>()->currentState(), "Dead");
  // With the frame above this stops just short of 0.3 s, and the next 0.1 s goes past it, so the
  // two checks close in on the delay from both sides.
  game.seconds(0.25f);
  EXPECT_FALSE(partner->activeSelf());
  game.seconds(0.1f);
  EXPECT_TRUE(partner->activeSelf()) << "0.3 s after its fall";
  EXPECT_EQ(lock->parent(), nullptr);
  ASSERT_GT(game.until([&] { return !mage; }, 2), 0) << "its death plays out and it goes";
  EXPECT_TRUE(lock) << "the closure stays";
  EXPECT_TRUE(lock->activeInHierarchy());
}

// The disciple alone, with a portal of its own, Nova outside its area.
class DiscipleFight : public ::testing::Test {
 protected:
  void SetUp() override {
    game.load(ArenaScene{.player = Vec2{-30, 0.05f}}.camera().add(
        R"({"template": "Disciple", "position": [10, 0],
            "components": [{"type": "CallHole", "hole": "hole", "scene": "Main Scene"}]})"));
    boss = game.find("Disciple");
    ASSERT_TRUE(boss);
    brain = boss->findChild("Script")->getComponent<Disciple>();
    health = boss->getComponent<EnemysHealth>();
  }
  int rings() { return game.count("BoltRing(Clone)"); }

  Arena game;
  Ref<GameObject> boss;
  Disciple* brain = nullptr;
  EnemysHealth* health = nullptr;
};

TEST_F(DiscipleFight, ARingComesThreeSecondsAfterSheStepsInAndItsBoltsFlyAtWhereSheStoodOnTheirFirstFrame) {
  game.putPlayer({4, 0.05f});
  game.frames(2);
  EXPECT_TRUE(brain->UnLock);
  // Two frames and 2.6 s are still short of the three seconds; the ring must then come within the
  // next half second.
  game.seconds(2.6f);
  EXPECT_EQ(rings(), 0);
  EXPECT_EQ(boss->getComponent<Animator>()->currentState(), "Cast") << "its warning before the ring";
  ASSERT_GT(game.until([&] { return rings() == 1; }, 0.5f), 0);
  GameObject* ring = game.named("BoltRing(Clone)").front();
  EXPECT_NEAR(ring->position().x, game.player().position().x, 1e-3);
  game.frames(1);  // the bolts' first frame
  const Vec2 stood = game.player().position();
  game.putPlayer({7, 0.05f});  // she moves away: they keep to where she stood
  game.frames(1);
  ASSERT_EQ(ring->childCount(), 4);
  for (GameObject* bolt : ring->children()) {
    auto* e = bolt->getComponent<DiscipleEffect>();
    // The bolts have already flown for a frame or two, but a bolt on a straight line to its target
    // still points the same way, so the aim can be worked out from where it is now.
    const Vec2 aim = (stood - bolt->position()).normalized();
    EXPECT_NEAR(e->Distace.x, aim.x, 0.05f);
    EXPECT_NEAR(e->Distace.y, aim.y, 0.05f);
  }
  // Away from where she stood, the bolts pass her by and the ring goes when its last bolt does.
  game.putPlayer({-20, 0.05f});
  // Read after she has been moved away, so only a hit from here on would change it.
  const int hp = game.playerHealth();
  ASSERT_GT(game.until([&] { return rings() == 0; }, 2), 0);
  EXPECT_EQ(game.playerHealth(), hp);
}

TEST_F(DiscipleFight, EachBoltThatReachesHerCostsFifty) {
  game.putPlayer({4, 0.05f});
  game.frames(2);
  ASSERT_GT(game.until([&] { return rings() == 1; }, 3.5f), 0);
  game.seconds(0.8f);
  EXPECT_EQ(game.playerHealth(), 1000 - 4 * 50) << "standing still, all four bolts of the ring reach her";
  // Zero is accepted here, unlike in the other waits: the ring may already have gone during the
  // 0.8 s above.
  ASSERT_GE(game.until([&] { return rings() == 0; }, 1), 0) << "the spent bolts go with their sparks";
}

TEST_F(DiscipleFight, APlayerWhoLeavesDuringTheWaitGetsNoRingAndComingBackWaitsForThePendingOne) {
  game.putPlayer({4, 0.05f});
  game.frames(2);
  game.seconds(1);
  game.putPlayer({-30, 0.05f});
  game.frames(2);
  EXPECT_FALSE(brain->UnLock);
  game.seconds(1.5f);
  game.putPlayer({4, 0.05f});  // back in before the pending wait ends
  game.frames(2);
  // IsCreate stays set while a wait is pending. About 2.5 s have passed since she first stepped
  // in, so the old wait ends within this second; one started anew on her return would need three
  // and fail here.
  ASSERT_GT(game.until([&] { return !brain->IsCreate; }, 1), 0);
  EXPECT_EQ(rings(), 1) << "the wait that began before she left ends with her in the area: a ring";
  // Out again during the next wait: that one brings nothing.
  game.putPlayer({-30, 0.05f});
  // Longer than a whole wait, and long enough for the first ring to be gone as well, so the count
  // of zero covers both.
  game.seconds(3.5f);
  EXPECT_EQ(rings(), 0);
}

TEST_F(DiscipleFight, FallenItOpensThePortalOnceAndCallsNoMoreRings) {
  game.putPlayer({4, 0.05f});
  game.frames(2);
  health->ChangedHealth(-health->TotalHealth);
  // Longer than the three second wait that began when she stepped in, so the disciple falls with a
  // ring still pending.
  game.seconds(4);
  EXPECT_EQ(game.count("hole(Clone)"), 1);
  EXPECT_EQ(rings(), 0);
  EXPECT_FALSE(boss) << "its death plays out and it goes";
}

}  // namespace
}  // namespace wf::test
