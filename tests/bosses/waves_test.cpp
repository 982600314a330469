// The boss waves of a closed arena and a group of bosses, counted by the
// children left under their objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "src/bosses/Bosslv18.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Wave n holds `sizes[n]` plain stand-ins, "w<n> <k>": the counting sees only children.
std::string wavesArena(std::initializer_list<int> sizes) {
  // Each wave's text starts with a comma because it is appended after the Doors and hole entries
  // in the children array. Sizes {2, 1} give "b1" holding "w1 0" and "w1 1", then "b2" holding "w2
  // 0"; a size of 0 gives an empty children list.
  std::string waves;
  int n = 1;
  for (int size : sizes) {
    std::string kids;
    for (int k = 0; k < size; ++k)
      kids += std::string(k ? ", " : "") + R"({"name": "w)" + std::to_string(n) + " " + std::to_string(k) + R"("})";
    waves += R"(, {"name": "b)" + std::to_string(n) + R"(", "active": false, "children": [)" + kids + "]}";
    ++n;
  }
  // The trigger spans x 7 to 13 in the world: centre 10, width 6. The hole sits at local x 6, so
  // at world x 16.
  return R"json({"name": "Arena", "layer": "Trigger", "position": [10, 0], "components": [
      {"type": "BoxCollider", "size": [6, 4], "offset": [0, 2], "isTrigger": true}, {"type": "Bosslv18"}],
    "children": [
      {"name": "Doors", "active": false, "children": [
        {"name": "Door", "tag": "Ground", "layer": "Ground-FX", "position": [-8, 3], "components": [
          {"type": "BoxCollider", "size": [1, 6]}]}]},
      {"template": "hole", "name": "hole(Clone)", "position": [6, 0], "active": false})json" +
         waves + "]}";
}

// Loads an arena with the player outside its trigger, so that a test decides when the waves begin
// by moving her in.
class Waves : public ::testing::Test {
 protected:
  void load(std::initializer_list<int> sizes) {
    game.load(ArenaScene{.player = Vec2{-20, 0.05f}}.add(wavesArena(sizes)));
    arena = game.find("Arena");
    ASSERT_TRUE(arena);
    waves = arena->getComponent<Bosslv18>();
  }
  // Waves count from 1, as in the names. Valid only while the arena exists, since the lookup goes
  // through it.
  GameObject* wave(int n) { return arena->findChild("b" + std::to_string(n)); }
  // The children go at the frame's end, so a test must run frames before the emptied wave is
  // noticed.
  void clear(int n) {
    for (GameObject* c : wave(n)->children()) game.world.destroy(c);
  }

  Arena game;
  Ref<GameObject> arena;
  // Belongs to the arena object, so it must not be read once the arena is destroyed.
  Bosslv18* waves = nullptr;
};

TEST_F(Waves, TheWavesComeOneAfterAnotherOnceThePlayerIsInAndTheLastReleasesThePortal) {
  load({2, 1, 1, 3});
  game.seconds(1);
  EXPECT_FALSE(wave(1)->activeSelf()) << "nothing before she walks in";
  game.putPlayer({10, 0.05f});
  game.frames(2);
  EXPECT_TRUE(waves->IsPlayer);
  // Held as a Ref so that it can still be tested after the doors are destroyed with the arena.
  Ref<GameObject> doors = arena->findChild("Doors");
  EXPECT_TRUE(doors->activeSelf());
  EXPECT_TRUE(wave(1)->activeSelf());
  EXPECT_FALSE(wave(2)->activeSelf());

  // She walks out again: the waves go on, the doors stay shut.
  game.putPlayer({-20, 0.05f});
  // Stops at 3 because each pass looks at wave n + 1; clearing the fourth ends the arena instead
  // and is checked below.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    game.seconds(0.5f);
    EXPECT_FALSE(wave(n + 1)->activeSelf()) << "the next waits while this one stands";
    clear(n);
    game.frames(3);  // gone at the frame's end; the next frame moves on; the one after brings the next wave
    EXPECT_EQ(waves->CountStep, n);
    EXPECT_TRUE(wave(n + 1)->activeSelf());
    EXPECT_TRUE(doors && doors->activeInHierarchy()) << "shut until the fourth wave is gone";
    // The portal is already there as an inactive child, which find passes over.
    EXPECT_FALSE(game.find("hole(Clone)"));
  }
  clear(4);
  game.frames(3);
  EXPECT_FALSE(arena) << "the arena goes, doors and all";
  EXPECT_FALSE(doors);
  GameObject* portal = game.find("hole(Clone)");
  ASSERT_TRUE(portal) << "the portal placed in advance is released";
  // Without a parent it outlives the arena, and it keeps its world place: 10 + 6 = 16.
  EXPECT_EQ(portal->parent(), nullptr);
  EXPECT_NEAR(portal->position().x, 16, 1e-3);
}

TEST_F(Waves, AnEmptyWaveIsPassedOverInTheFrameItComesAndTheNextComesOnTheFollowingFrame) {
  load({1, 0, 2, 1});
  game.putPlayer({10, 0.05f});
  game.frames(2);
  clear(1);
  // One frame fewer than in the test above, to stop after the count moves on but before wave 2 is
  // switched on.
  game.frames(2);  // its stand-in gone, wave 1 is found empty: on to wave 2
  EXPECT_EQ(waves->CountStep, 1);
  game.frames(1);  // wave 2 comes, empty, and is passed over in that frame
  EXPECT_TRUE(wave(2)->activeSelf());
  EXPECT_EQ(waves->CountStep, 2);
  EXPECT_FALSE(wave(3)->activeSelf());
  game.frames(1);
  EXPECT_TRUE(wave(3)->activeSelf());
}

// Bosses under a group; the arena's closure "Lock Ground" stands apart.
std::string group(int bosses, bool orb) {
  // With no bosses the list stays empty and the children array is still valid JSON.
  std::string kids;
  for (int k = 0; k < bosses; ++k) kids += std::string(k ? ", " : "") + R"({"name": "boss )" + std::to_string(k) + R"("})";
  return R"({"name": "Group", "position": [12, 0], "components": [{"type": "BossMore")" +
         std::string(orb ? R"(, "Wishorb": "Wishorb")" : "") +
         R"(}, {"type": "CallHole", "hole": "hole", "scene": "Main Scene"}], "children": [)" + kids + "]}";
}

TEST(BossGroup, WhenTheLastBossIsGoneTheClosureGoesTheOrbDropsAndThePortalOpens) {
  for (bool orb : {true, false}) {
    SCOPED_TRACE(orb ? "with an orb" : "without an orb");
    Arena game;
    game.load(ArenaScene{}.add(group(2, orb)).add(R"({"name": "Lock Ground", "tag": "Ground", "layer": "Ground-FX",
        "components": [{"type": "BoxCollider", "size": [1, 6]}]})"));
    Ref<GameObject> g = game.find("Group");
    ASSERT_TRUE(g);
    game.world.destroy(g->child(0));
    game.seconds(0.5f);
    EXPECT_TRUE(g) << "one boss is left";
    EXPECT_TRUE(game.find("Lock Ground"));
    // The survivor has moved up to index 0, so the same call now takes the last boss.
    game.world.destroy(g->child(0));
    game.frames(2);
    EXPECT_FALSE(g);
    EXPECT_FALSE(game.find("Lock Ground"));
    EXPECT_EQ(game.count("Wishorb(Clone)"), orb ? 1 : 0);
    // Fatal on a mismatch, because the next line dereferences the portal. It opens at the group's
    // own x, 12.
    ASSERT_EQ(game.count("hole(Clone)"), 1) << "the portal opens either way";
    EXPECT_NEAR(game.find("hole(Clone)")->position().x, 12, 1e-3);
  }
}

TEST(BossGroup, AGroupPlacedWithNoBossesActsOnItsFirstFrame) {
  GameWorld game;
  game.load("{\"name\": \"level1\", \"objects\": [" + group(0, false) + "]}");
  // Loading alone runs no frame, so the group is still there until the first one.
  EXPECT_TRUE(game.find("Group"));
  game.frames(1);
  EXPECT_FALSE(game.find("Group"));
  EXPECT_TRUE(game.find("hole(Clone)"));
}

}  // namespace
}  // namespace wf::test
