// Checkpoints and the triggers that bring a level's content into play: region
// borders and their manager, one-shot zones, arenas, trap rooms, an object
// shown by a death, and the gathering of an encounter's enemies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/LoadError.h"
#include "src/core/Library.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/level/BigOptimization.h"
#include "src/level/CreateObject.h"
#include "src/level/GetEnemys.h"
#include "src/level/Optimization.h"
#include "src/level/other.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// A trigger strip on the "Trigger" layer, with the components given.
std::string trigger(const std::string& name, Vec2 at, const std::string& components, Vec2 size = {1, 6},
                    const std::string& more = "") {
  // The pieces are pasted straight into JSON. `components` must hold at least one component,
  // because a comma already stands before it, and `more` lands after the array's closing bracket,
  // so it has to bring its own leading comma. With the default size, a strip at x 8 reaches from
  // 7.5 to 8.5.
  return R"({"name": ")" + name + R"(", "layer": "Trigger", "position": [)" + std::to_string(at.x) + ", " +
         std::to_string(at.y) + R"(], "components": [{"type": "BoxCollider", "size": [)" + std::to_string(size.x) +
         ", " + std::to_string(size.y) + R"(], "isTrigger": true}, )" + components + "]" + more + "}";
}

std::string content(const std::string& name) { return R"({"name": ")" + name + R"(", "children": [{"name": "enemy"}]})"; }

// Active or not.
GameObject* anyNamed(Arena& game, const std::string& name) {
  // Arena's `find` passes over inactive objects, which the tests below use to ask whether
  // something is showing. Going through the whole world reaches a hidden object too. With
  // duplicate names the first one met is returned.
  for (GameObject* o : game.world.allObjects())
    if (o->name() == name) return o;
  // Callers get null when nothing bears the name, so a misspelt name only shows up where the
  // result is used.
  return nullptr;
}

int chimes(Arena& game) {
  // The log runs on through the test, so this is the total so far and not the chimes since the
  // last call. Each match adds 1, as the comparison is a bool used as a number.
  int n = 0;
  for (const auto& entry : game.audio.log()) n += entry.clip == "checkpoint";
  return n;
}

// ------------------------------------------------------------------ checkpoints

TEST(Checkpoint, TouchedItKeepsTheRevivalPointRaisesItsFlagAndChimesOnce) {
  Arena game;
  game.load(ArenaScene{}.add(R"({"template": "Checkpoint", "name": "cp", "position": [6, 0.5]})"));
  // Taken before any touch, so that the next line pins the default revival point to the start
  // marker rather than to a checkpoint.
  const Vec2 start = Library::run().SavePosition;
  EXPECT_EQ(start, game.find("sp0")->position()) << "until then the fighter comes back at the start";
  game.putPlayer({6, 0.05f});
  game.frames(2);
  // The point kept is the checkpoint's own position, y 0.5, and not the spot where the player
  // stood, y 0.05.
  EXPECT_EQ(Library::run().SavePosition, Vec2(6, 0.5f));
  game.seconds(1);
  auto* flag = game.find("cp")->findChild("Flag")->getComponent<Animator>();
  EXPECT_TRUE(flag->isInState("Up"));
  EXPECT_EQ(chimes(game), 1);

  // Dying past it brings her back there, and landing on it again is no news.
  game.putPlayer({14, 0.05f});
  // The player is first moved to x 14, away from the checkpoint, so that ending up at x 6 can only
  // come from the revival.
  game.player().getComponent<HealthManager>()->MinusHealth({.damage = 1000, .showEffect = false});
  // Long enough for the death and the return to run their course. Only x is compared afterwards,
  // with a small tolerance, since her height depends on how she lands.
  game.seconds(5);
  EXPECT_NEAR(game.player().position().x, 6, 0.05);
  EXPECT_EQ(Library::heart(), 2);
  // The revival sets her down inside the same checkpoint, which is a second touch. It is already
  // the one kept, so the total stays at 1.
  EXPECT_EQ(chimes(game), 1);
}

TEST(Checkpoint, TheLastOneTouchedWinsAndAnOlderOneTakesOverAgain) {
  Arena game;
  game.load(ArenaScene{}
                .add(R"({"template": "Checkpoint", "name": "first", "position": [6, 0.5]})")
                .add(R"({"template": "Checkpoint", "name": "second", "position": [16, 0.5]})"));
  // The third stop goes back to the first checkpoint. It chimes again because the second took over
  // in between, which makes three chimes for three changes, whereas a repeated touch of the
  // current checkpoint adds none.
  for (float x : {6.f, 16.f, 6.f}) {
    game.putPlayer({x, 0.05f});
    game.frames(3);
    EXPECT_EQ(Library::run().SavePosition.x, x);
  }
  EXPECT_EQ(chimes(game), 3);
}

// Two regions: "near" with borders at x 10 and 30 that share it, "far" with
// its border at x 50. The checkpoint at x 20 belongs to the border given.
struct CheckpointCase {
  const char* name;
  // Whether the level gets an "Optimization Manager" object that lists all three borders.
  bool manager;
  const char* border;  // the checkpoint's Obj; null for none
  bool nearOn, farOn;  // after the checkpoint is touched
};

class CheckpointRegions : public ::testing::TestWithParam<CheckpointCase> {};

// E3 is the state a border gives its region when she leaves to the left and E4 when she leaves to
// the right, as the Border tests below show. So "near" is meant to be on between x 10 and x 30,
// and "far" to the right of x 50.
TEST_P(CheckpointRegions, LeaveOnlyTheCheckpointsRegionLive) {
  const CheckpointCase& c = GetParam();
  // A border becomes a quoted path such as "/border near left", while no border becomes the bare
  // word null. Quoting the null would turn it into a path to look up.
  std::string obj = c.border ? std::string(R"("/)") + c.border + R"(")" : "null";
  ArenaScene scene;
  scene.add(content("near")).add(content("far"));
  scene.add(trigger("border near left", {10, 2}, R"({"type": "BigOptimization", "Obj": "/near", "Left": true, "Right": true, "E4": true})"));
  scene.add(trigger("border near right", {30, 2}, R"({"type": "BigOptimization", "Obj": "/near", "Left": true, "Right": true, "E3": true})"));
  scene.add(trigger("border far", {50, 2}, R"({"type": "BigOptimization", "Obj": "/far", "Left": true, "Right": true, "E4": true})"));
  if (c.manager)
    scene.add(R"({"name": "Optimization Manager", "components": [{"type": "OptimizationManager",
      "BigOptimizations": ["/border near left", "/border near right", "/border far"]}]})");
  scene.add(R"({"template": "Checkpoint", "name": "cp", "position": [20, 0.5],
                "components": [{"type": "SavePosition", "Obj": )" + obj + "}]}");
  Arena game;
  game.load(scene);
  // With this, "near" is off and "far" is on before the touch. The two cases that name a border of
  // "near" and have a manager must flip both, while NoBorder and NoManager must leave both as they
  // are.
  game.find("near")->setActive(false);  // as if she had come back from far away
  game.putPlayer({20, 0.05f});
  game.frames(2);
  EXPECT_EQ(Library::run().SavePosition, Vec2(20, 0.5f)) << "the position is kept in every case";
  // `find` gives null for an inactive object, so comparing with null asks whether the region is
  // on.
  EXPECT_EQ(game.find("near") != nullptr, c.nearOn);
  EXPECT_EQ(game.find("far") != nullptr, c.farOn);
}

// Both borders of "near" are tried because they share one region: the one not named by the
// checkpoint must not switch it off again. NoManager names a border and still expects no change,
// since a checkpoint's Obj has no effect without the manager. The last argument turns each case's
// name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckpointRegions,
    ::testing::Values(CheckpointCase{"LeftBorderOfTheSharedRegion", true, "border near left", true, false},
                      CheckpointCase{"RightBorderOfTheSharedRegion", true, "border near right", true, false},
                      CheckpointCase{"TheFarBorder", true, "border far", false, true},
                      CheckpointCase{"NoBorder", true, nullptr, false, true},
                      CheckpointCase{"NoManager", false, "border near left", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ region borders

class Border : public ::testing::Test {
 protected:
  // `sides` is a run of JSON members without braces, placed after Obj. The strip is 2 wide around
  // x 10, so it covers x 9 to 11, and its centre is at y 2.
  void load(const std::string& sides) {
    game.load(ArenaScene{}.add(content("region")).add(
        trigger("border", {10, 2}, R"({"type": "BigOptimization", "Obj": "/region", )" + sides + "}", {2, 6})));
    // Kept as a pointer because `find` would no longer return the region once a border has
    // switched it off. The tests read `activeSelf` through it instead.
    region = game.find("region");
  }
  // Walks the player through the strip from one side to the other.
  void cross(float from, float to) {
    game.putPlayer({from, 0.05f});
    game.frames(2);
    // Quarter steps with a frame after each keep the player inside the strip for several frames,
    // so that both entering and leaving are noticed. One jump from 5 to 15 would pass over it.
    for (float x = from; (to > from) ? x <= to : x >= to; x += (to > from ? 0.25f : -0.25f)) {
      // Only x is set, and y is read back each time, so that the walk does not undo what the
      // physics did to her height.
      game.player().setPosition({x, game.player().position().y});
      game.frames(1);
    }
    // Gives the physics time to report the last move before the caller looks at the region.
    game.frames(2);
  }
  Arena game;
  GameObject* region = nullptr;
};

TEST_F(Border, TheSideTheFighterLeavesOnDecides) {
  load(R"("Left": true, "Right": true, "E3": false, "E4": true)");
  // The region is on from the start, so this first crossing shows only that leaving to the right
  // does not switch it off. The third crossing, which starts with the region off, shows that it is
  // switched on.
  cross(5, 15);
  EXPECT_TRUE(region->activeSelf());
  cross(15, 5);
  EXPECT_FALSE(region->activeSelf());
  cross(5, 15);
  EXPECT_TRUE(region->activeSelf()) << "switched back on, ready for her";
}

TEST_F(Border, WithOnlyLeftLeavingToTheRightDecidesNothing) {
  load(R"("Left": true, "E3": false)");
  // Both starting states are tried, because a border that wrongly set the region on, or wrongly
  // set it off, would go unnoticed in one of them.
  for (bool state : {true, false}) {
    region->setActive(state);
    // The walk stops at x 10.5, since the next step to 10.25 would pass 10.4. That is inside the
    // strip but still right of its centre at 10, so the left side is never reached.
    cross(15, 10.4f);  // into the strip's right half and out again to the right
    cross(10.4f, 15);
    EXPECT_EQ(region->activeSelf(), state) << "the content keeps its state";
  }
  // Switched on again by hand, since the loop ends with the region off and the check below would
  // then prove nothing.
  region->setActive(true);
  cross(15, 5);
  EXPECT_FALSE(region->activeSelf()) << "left of it: off";
}

TEST_F(Border, AboveAndBelowComeFirst) {
  load(R"("Top": true, "Left": true, "E1": true, "E3": false)");
  region->setActive(false);
  // The spot is inside the strip and satisfies two sides at once: Top with E1 asks for on, Left
  // with E3 asks for off. The region starts off, so finding it on shows that the vertical side
  // wins. One frame is enough, without leaving the strip.
  game.putPlayer({9.5f, 3.5f});  // above the border's centre and left of it
  game.frames(1);
  EXPECT_TRUE(region->activeSelf());
}

// The path leads to an object that exists but carries no border, so the load itself has to fail
// instead of leaving an empty entry in the list.
TEST(OptimizationManager, AManagerThatListsSomethingElseIsABadLevel) {
  Arena game;
  ArenaScene scene;
  scene.add(R"({"name": "not a border"})");
  scene.add(R"({"name": "Optimization Manager", "components": [{"type": "OptimizationManager",
    "BigOptimizations": ["/not a border"]}]})");
  try {
    game.load(scene);
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    // The error must name the object, the field and the reason. That is why it is caught by hand:
    // the three parts are checked separately, and the rest of the wording stays free.
    EXPECT_THAT(e.what(), ::testing::HasSubstr("Optimization Manager"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("BigOptimizations"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("no component of the field's type"));
  }
}

// ------------------------------------------------------------------ one-shot zones

TEST(Optimization, TheFirstEntryWakesItsObjectsAndTheZoneIsGone) {
  Arena game;
  game.load(ArenaScene{}
                .add(R"({"name": "ambush", "active": false})")
                .add(R"({"name": "second", "active": false})")
                .add(trigger("zone", {8, 2}, R"({"type": "Optimization", "Objs": ["/ambush", "/second"]})")));
  // Frames without the player near show that the zone waits for her and does not fire on its own.
  game.frames(2);
  EXPECT_FALSE(game.find("ambush"));
  game.putPlayer({8, 0.05f});
  game.frames(2);
  EXPECT_TRUE(game.find("ambush"));
  EXPECT_TRUE(game.find("second"));
  EXPECT_FALSE(game.find("zone")) << "nothing is left to enter a second time";
  // Hidden again by hand, so that a second firing would show. She then leaves and comes back to
  // the same spot.
  game.world.find("ambush")->setActive(false);
  game.putPlayer({0, 0.05f});
  game.frames(2);
  game.putPlayer({8, 0.05f});
  game.frames(2);
  EXPECT_FALSE(game.find("ambush"));
}

// The zone is at x 30 and the player stays at x 8, so only the caller's strip can have fired it.
// Afterwards both objects are gone, the zone and its caller.
TEST(Optimization, ACallOpFiresItsZoneFromAfarOnceAndGoes) {
  Arena game;
  game.load(ArenaScene{}
                .add(R"({"name": "ambush", "active": false})")
                .add(trigger("zone", {30, 2}, R"({"type": "Optimization", "Objs": ["/ambush"]})"))
                .add(trigger("call", {8, 2}, R"({"type": "CallOp", "otz": "/zone"})")));
  game.putPlayer({8, 0.05f});
  game.frames(2);
  EXPECT_TRUE(game.find("ambush"));
  EXPECT_FALSE(game.find("zone"));
  EXPECT_FALSE(game.find("call"));
}

TEST(Optimization, AZoneWhoseObjectIsGoneWakesTheRest) {
  Arena game;
  game.load(ArenaScene{}
                .add(R"({"name": "gone"})")
                .add(R"({"name": "ambush", "active": false})")
                .add(trigger("zone", {8, 2}, R"({"type": "Optimization", "Objs": ["/gone", "/ambush"]})")));
  // The object has to exist while the level loads so that its path can be resolved. It is
  // destroyed only afterwards, which leaves the zone with a dead entry ahead of a live one, and
  // the live one must still be reached.
  game.world.destroy(game.find("gone"));
  game.frames(1);
  game.putPlayer({8, 0.05f});
  game.frames(2);
  EXPECT_TRUE(game.find("ambush"));
}

// ------------------------------------------------------------------ arenas

std::string arena(const std::string& checks) {
  // Two components share one object: PlayerCheck watches for her and for the enemies in `checks`,
  // a JSON array of paths, and CallHole describes the portal, which appears in the world as
  // "hole(Clone)".
  return trigger("arena", {8, 2},
                 R"({"type": "PlayerCheck", "obj": "/fighters", "CheckObjs": )" + checks +
                     R"(}, {"type": "CallHole", "hole": "hole", "scene": "level2", "FixPosition": [4, 0]})");
}

TEST(Arena, AnEmptyListOpensThePortalInTheFirstFrameAfterSheEnters) {
  Arena game;
  game.load(ArenaScene{}
                .add(R"({"name": "fighters", "active": false})")
                .add(R"({"name": "Boss"})")
                .add(arena("[]")));
  // An empty list has nobody left to wait for, so these frames show that her entry is still
  // required before the portal opens.
  game.frames(5);
  EXPECT_FALSE(game.find("hole(Clone)")) << "not before she comes";
  game.putPlayer({8, 0.05f});
  game.frames(2);
  EXPECT_TRUE(game.find("fighters"));
  EXPECT_TRUE(game.find("hole(Clone)"));
  // No field of the arena mentions this object, yet it has to be gone once the portal is open.
  EXPECT_FALSE(game.find("Boss"));
  EXPECT_FALSE(game.find("arena"));
}

TEST(Arena, ThePortalWaitsForTheLastListedEnemy) {
  Arena game;
  game.load(ArenaScene{}
                .add(R"({"name": "fighters", "active": false, "children": [{"name": "one"}, {"name": "two"}]})")
                .add(arena(R"(["/fighters/one", "/fighters/two"])")));
  game.putPlayer({8, 0.05f});
  game.frames(2);
  // The listed enemies were loaded inactive under "fighters" and woke with it. One of two gone
  // must not open the portal, even after a few frames.
  game.world.destroy(game.world.find("fighters/one"));
  game.frames(3);
  EXPECT_FALSE(game.find("hole(Clone)"));
  game.world.destroy(game.world.find("fighters/two"));
  game.frames(2);
  ASSERT_TRUE(game.find("hole(Clone)"));
  // More frames give a second portal the chance to appear. The count goes through all objects, so
  // an inactive copy would be counted as well.
  game.frames(10);
  int portals = 0;
  for (GameObject* o : game.world.allObjects()) portals += o->name() == "hole(Clone)";
  EXPECT_EQ(portals, 1) << "one portal, and the arena is gone";
}

// ------------------------------------------------------------------ trap rooms

TEST(TrapRoom, SteppingInSpringsItsBoxesAndLasersAndMakesTheRoomAnEnemy) {
  Arena game;
  // CheckPlayer is given no paths, so the names "Boxs" and "Lazes" and their place beside the
  // trigger under one parent are what it has to go by. The room has no position of its own, so the
  // trigger stands at x 8 in the world.
  game.load(ArenaScene{}.add(R"({"name": "room", "children": [
      {"name": "Boxs", "active": false}, {"name": "Lazes", "active": false},
      )" + trigger("trigger", {8, 2}, R"({"type": "CheckPlayer"})") + "]}"));
  game.putPlayer({8, 0.05f});
  game.frames(2);
  GameObject* room = game.find("room");
  EXPECT_TRUE(room->findChild("Boxs")->activeSelf());
  EXPECT_TRUE(room->findChild("Lazes")->activeSelf());
  EXPECT_EQ(room->tag(), "Enemys");
  EXPECT_FALSE(room->findChild("trigger"));
}

// ------------------------------------------------------------------ shown by a death, removed on request

TEST(CreateObject, TheEnemysDeathShowsTheObjectAndTheEnemyPlaysOn) {
  Arena game;
  game.load(ArenaScene{}.add(R"({"name": "key", "active": false})"));
  GameObject& bat = game.spawn("Bat", {6, 3});
  // The key is inactive, so `find` would give null here. The field is set by hand because the
  // component is added to a bat already in play, not read from a level.
  bat.addComponent<CreateObject>()->obj = anyNamed(game, "key");
  game.frames(2);
  EXPECT_FALSE(game.find("key"));
  // Far more damage than needed, so the bat is sure to die from one hit. The frames before showed
  // that the key stays hidden while it lives.
  bat.getComponent<EnmitysHealth>()->MinusHealth({.damage = 10000});
  game.frames(1);
  EXPECT_TRUE(game.find("key"));
  EXPECT_FALSE(bat.getComponent<CreateObject>()) << "its work is done";
  EXPECT_FALSE(bat.removing()) << "the bat plays out its own death";
}

TEST(Other, DestroyThisRemovesItsObject) {
  Arena game;
  game.load(ArenaScene{}.add(R"({"name": "debris", "components": [{"type": "other"}]})"));
  // The method is reached by its name as text, so renaming it breaks this without a compile error.
  // The frame after it lets the removal take effect.
  game.find("debris")->sendMessage("DestroyThis");
  game.frames(1);
  EXPECT_FALSE(game.find("debris"));
}

// ------------------------------------------------------------------ gathering

TEST(GetEnemys, GathersTheWavesEnemiesButNotThoseNamedAsLeftOut) {
  // Enemies are taken two levels below BQ, wave by wave. "its blade" lies one level deeper, under
  // Brute, and must not be gathered, while SPIDER 2, FireBall, BossBeetle and EggAlien 3 fall out
  // by name.
  Arena game;
  game.load(ArenaScene{}.add(R"({"name": "waves", "children": [
      {"name": "wave 1", "children": [{"name": "Grunt"}, {"name": "SPIDER 2"}, {"name": "Slime"}]},
      {"name": "wave 2", "children": [{"name": "FireBall"}, {"name": "BossBeetle"}, {"name": "EggAlien 3"},
                                      {"name": "Brute", "children": [{"name": "its blade"}]}]}]})")
                .add(R"({"name": "encounter", "components": [{"type": "GetEnemys", "BQ": "/waves"}]})"));
  std::vector<std::string> names;
  for (GameObject* e : game.find("encounter")->getComponent<GetEnemys>()->list) names.push_back(e->name());
  // ElementsAre also fixes the order: the order of the waves, then of the children within each.
  EXPECT_THAT(names, ::testing::ElementsAre("Grunt", "Slime", "Brute"));
}

TEST(GetEnemys, NamesAreMatchedInAnyCase) {
  // The word may stand anywhere in the name, as in "a sPiDeR". It has to be whole and unbroken,
  // though: "spide" and "fir" are too short, and the space in "egg alien" keeps it from matching.
  for (const char* left : {"spider", "Spider", "a sPiDeR", "fire", "Bossbeetle", "eggALIEN"})
    EXPECT_FALSE(GetEnemys::Counted(left)) << left;
  for (const char* kept : {"Grunt", "spide", "egg alien", "boss beetle", "fir"}) EXPECT_TRUE(GetEnemys::Counted(kept)) << kept;
}

}  // namespace
}  // namespace wf::test
