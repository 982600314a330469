// Kill-count doors, door guards and counters, the two-wave arena and the
// floor button, from their templates in a small level with Nova.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LoadError.h"
#include "engine/ui/UIText.h"
#include "src/camera/MainCamera.h"
#include "src/core/Library.h"
#include "src/enemies/EnemysHealth.h"
#include "src/enemies/EnmitysHealth.h"
#include "src/level/ConditionDoor.h"
#include "src/level/DoorWarning.h"
#include "src/level/blackButton.h"
#include "src/level/nn_still.h"
#include "src/level/still.h"
#include "src/player/Controller.h"
#include "src/player/HealthManager.h"
#include "support/Arena.h"

namespace wf::test {
namespace {

// Gives a JSON array, ready to paste after a "position" key.
std::string at(float x, float y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

std::string grunt(const std::string& name, float x) {
  return R"({"template": "Grunt", "name": ")" + name + R"(", "position": )" + at(x, 0.02f) + "}";
}

// For enemies that carry EnmitysHealth only, since the component is used without a check. The
// DoorGuard test deals its damage through EnemysHealth instead.
void kill(GameObject& enemy) { enemy.getComponent<EnmitysHealth>()->MinusHealth({.damage = 1000}); }

// Clip, object and channel must all match, so the same clip played elsewhere is not taken for a
// breaking door. The total covers the whole test so far, which lets a later call show that no
// second break was heard.
int doorBreaks(Arena& game) {
  int n = 0;
  for (const auto& s : game.audio.log())
    if (s.clip == "door" && s.object == "Sound Effects" && s.channel == 3) ++n;
  return n;
}

std::string counter(GameObject& owner, const std::string& path) {
  return owner.findChild(path)->getComponent<UIText>()->text;
}

TEST(KillCountDoor, CountsEachDeathOnceAndBreaksOnlyAudiblyWithThePlayerInside) {
  struct Case {
    const char* what;
    bool sameFrame;
    // At x 6 the trigger spans -3 to 15 and holds Nova at 0. At x 30 it spans 21 to 39 and leaves
    // her out, so the door breaks without a sound.
    float doorX;  // its trigger reaches 9 to each side; Nova stands at 0
    int sounds;
  } cases[] = {
      {"kills in two frames, Nova inside", false, 6, 1},
      {"kills in one frame, Nova inside", true, 6, 1},
      {"Nova far outside: silent", true, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh arena for each case, so that neither the sounds logged nor the kills counted carry
    // over.
    Arena game;
    game.load(ArenaScene{}.camera().add(grunt("g1", 12)).add(grunt("g2", 14)).add(
        R"({"template": "ConditionDoor", "name": "door", "position": )" + at(c.doorX, 0) +
        R"(, "components": [{"type": "ConditionDoor", "Enemys": ["/g1", "/g2"]}]})"));
    GameObject& door = *game.find("door");
    auto& cd = *door.getComponent<ConditionDoor>();
    EXPECT_EQ(counter(door, "info kills/count"), "0/2");

    kill(*game.find("g1"));
    // With `sameFrame` both grunts die before the door gets a frame, so it has to count two deaths
    // in one go. Otherwise the frame in between shows the halfway state, 1/2 and not complete.
    if (!c.sameFrame) {
      game.frames(1);
      EXPECT_EQ(counter(door, "info kills/count"), "1/2");
      EXPECT_FALSE(cd.IsComplete) << "one of two";
    }
    kill(*game.find("g2"));
    game.frames(1);
    EXPECT_EQ(counter(door, "info kills/count"), "2/2");
    EXPECT_EQ(cd.CountEnemys, 2);
    EXPECT_TRUE(cd.IsComplete && cd.CheckDoor);
    GameObject* stone = door.findChild("doors")->child(0);
    EXPECT_TRUE(stone->getComponent<Animator>()->enabled()) << "the door plays its break";
    EXPECT_EQ(doorBreaks(game), c.sounds);

    // `until` gives a positive result when the condition comes true within the 2 seconds. From
    // here on `door`, `cd` and `stone` refer to things that are gone, so the checks below go
    // through `game` only.
    ASSERT_GT(game.until([&] { return !game.find("door"); }, 2), 0) << "the door object goes once its doors have";
    EXPECT_EQ(game.count("DoorRubble(Clone)"), 1) << "stones where the door stood";
    EXPECT_EQ(doorBreaks(game), c.sounds) << "no second break";
  }
}

TEST(KillCountDoor, WithNoEnemiesBreaksAtOnce) {
  Arena game;
  game.load(ArenaScene{}.add(R"({"template": "ConditionDoor", "name": "door", "position": [3, 0]})"));
  // No death is needed: with an empty list the kill target is met as soon as the level is loaded.
  EXPECT_TRUE(game.find("door")->getComponent<ConditionDoor>()->IsComplete);
  EXPECT_GT(game.until([&] { return !game.find("door"); }, 2), 0);
}

TEST(DoorGuard, ItsDeathBreaksItsDoorsWhereTheyStoodOnce) {
  Arena game;
  game.load(ArenaScene{}.camera().add(R"({"template": "VeskGuard", "name": "guard", "position": [-6, 2]})"));
  GameObject* doors = game.find("doors");
  ASSERT_TRUE(doors);
  // Noted before the guard starts to move, to show that the doors do not travel with it.
  const Vec2 placed = doors->position();
  game.seconds(1);  // the guard flies its rounds; its doors stay
  EXPECT_EQ(doors->position(), placed);
  EXPECT_EQ(doorBreaks(game), 0);

  auto& eh = *game.find("guard")->getComponent<EnemysHealth>();
  // Damage equal to the full health kills in one hit. The second hit lands on a dead guard in the
  // same frame and must not break the doors again, hence the single break counted below.
  eh.ChangedHealth(Hit{.damage = eh.TotalHealth});
  eh.ChangedHealth(Hit{.damage = 10});
  game.frames(1);
  EXPECT_TRUE(game.find("guard")->getComponent<DoorWarning>()->IsDead);
  EXPECT_EQ(doorBreaks(game), 1);
  EXPECT_GT(game.until([&] { return doors->childCount() == 0; }, 2), 0) << "the doors crumble, guard or no guard";
}

TEST(DoorCounter, CountsSevenThenShowsTheDoorsBreakingWithThePlayerHeld) {
  ArenaScene scene;
  std::string list;
  // Puts the seven grunts at x 10 to 22, two apart, and builds the matching list of paths. The
  // comma goes in front from the second entry on, so the list neither starts nor ends with one.
  for (int i = 1; i <= 7; ++i) {
    scene.add(grunt("g" + std::to_string(i), 8.f + 2.f * float(i)));
    list += std::string(i > 1 ? ", " : "") + "\"/g" + std::to_string(i) + "\"";
  }
  scene.camera().add(R"({"template": "DoorCounter", "name": "counter", "position": [30, 0],
    "components": [{"type": "nn_still", "objs": [)" + list + "]}]}");
  Arena game;
  game.load(scene);
  GameObject& nn = *game.find("counter");
  auto& hm = *game.player().getComponent<HealthManager>();
  auto& ctl = *game.player().getComponent<Controller>();
  auto& cam = *game.find("Main Camera")->getComponent<MainCamera>();
  EXPECT_EQ(counter(nn, "info/count"), "0/7");

  kill(*game.find("g1"));
  game.frames(1);
  EXPECT_EQ(counter(nn, "info/count"), "1/7");
  // Five deaths within one frame take the count from 1 to 6, so each must be counted, not one per
  // frame. The camera stays free, as one is still missing.
  for (int i = 2; i <= 6; ++i) kill(*game.find("g" + std::to_string(i)));
  game.frames(1);
  EXPECT_EQ(counter(nn, "info/count"), "6/7");
  EXPECT_FALSE(cam.MoveCamera);

  kill(*game.find("g7"));
  game.frames(1);
  EXPECT_EQ(counter(nn, "info/count"), "7/7");
  // The hold has three parts: the camera is taken to the counter's x, the player's health is
  // locked, and so is her sideways movement. All three have to be released together later.
  EXPECT_TRUE(cam.MoveCamera && hm.lockHealth && ctl.LockX) << "the camera on the doors, the player held";
  EXPECT_FLOAT_EQ(cam.MovePos.x, 30);
  // The break is due one second after the last kill. At about 0.9 s nothing is heard, at about 1.1
  // s the doors break, and by about 1.6 s the camera and the player are free again.
  game.seconds(0.9f);
  EXPECT_EQ(doorBreaks(game), 0) << "a second's look at them first";
  game.seconds(0.2f);
  EXPECT_EQ(doorBreaks(game), 1);
  game.seconds(0.5f);
  EXPECT_FALSE(cam.MoveCamera || hm.lockHealth || ctl.LockX);
  EXPECT_EQ(nn.findChild("Doors")->childCount(), 0);
}

class TwoWaves : public ::testing::Test {
 protected:
  void SetUp() override { load(ArenaScene{}); }
  // Kept apart from SetUp so that the fixture without a player can load the same arena into
  // another scene. The slots are null, so the arena has to fill them itself: two in wave 1 and one
  // in wave 2, with 5 and 3 kills to reach.
  void load(ArenaScene scene) {
    game.load(scene.camera().add(R"({"template": "WaveArena", "name": "arena", "position": [10, 0],
      "components": [{"type": "still", "enmitys1": [null, null], "enmitys2": [null], "totals": [5, 3]}]})"));
    arena = game.find("arena");
    st = arena->getComponent<still>();
  }
  std::string shown() { return counter(*arena, "counter/board/count"); }
  // Kills the first enemy standing in the wave's slots.
  void killOne() {
    // Any step other than 1 takes wave 2's slots. A slot can be empty, or hold an enemy that is
    // dead and not yet replaced, and both are passed over.
    for (auto& slot : st->Step == 1 ? st->enmitys1 : st->enmitys2)
      if (slot && !slot->getComponent<EnmitysHealth>()->Isdead) return kill(*slot);
    // FAIL leaves only this helper. The test goes on with a failure recorded, so the checks after
    // it may fail as a result.
    FAIL() << "no one standing";
  }
  Arena game;
  GameObject* arena = nullptr;
  still* st = nullptr;
};

TEST_F(TwoWaves, CountsOneDeathPerRespawnKeepsToTheTargetAndRevealsEachWaveOnce) {
  EXPECT_EQ(shown(), "0/5");
  EXPECT_EQ(game.count("Grunt(Clone)"), 2) << "wave 1 starts full, and no kill is counted for it";
  auto& hm = *game.player().getComponent<HealthManager>();
  auto& cam = *game.find("Main Camera")->getComponent<MainCamera>();

  // Both grunts die in the same frame, but only one death is counted at once. The other follows
  // after the first's respawn, about a second later, which is why the test then waits 1.05 s.
  killOne();
  killOne();
  game.frames(1);
  EXPECT_EQ(shown(), "1/5") << "the second waits for the first's respawn";
  game.seconds(1.05f);
  EXPECT_EQ(shown(), "2/5");
  // Each round waits for a grunt to be back and counted, then kills one, taking the count from 2
  // to 5, the target of wave 1.
  for (int i = 0; i < 3; ++i) {
    game.seconds(1.05f);
    killOne();
    game.frames(1);
  }
  EXPECT_EQ(shown(), "5/5");
  EXPECT_TRUE(st->IsComplete && hm.lockHealth && cam.MoveCamera);

  killOne();  // the other grunt falls within the reveal's first 0.3 s
  game.frames(1);
  EXPECT_EQ(shown(), "5/5") << "no more than the target";
  // Together with the frame before, this passes the 0.3 s after which the reveal moves on to wave
  // 2. Two grunts were dead by then, so a step taken for each death would show as 3.
  game.seconds(0.3f);
  EXPECT_EQ(st->Step, 2) << "one reveal, one step";
  EXPECT_EQ(shown(), "0/3") << "wave 1's dead count nothing in wave 2";
  EXPECT_TRUE(arena->findChild("reveals/after wave 1")->activeSelf());
  EXPECT_EQ(arena->findChild("counter/wave")->getComponent<SpriteRenderer>()->sprite.name(), "slime/Idle_1");
  game.seconds(1);
  EXPECT_FALSE(hm.lockHealth || cam.MoveCamera);

  // Wave 2 has a single slot, and 0.55 s is enough for its next enemy to be back, about half the
  // wait of wave 1. Three kills reach its target.
  for (int i = 0; i < 3; ++i) {
    game.seconds(0.55f);
    killOne();
    game.frames(1);
  }
  // Past the reveal's 0.3 s again. No wave is left after step 3, so the counter is hidden.
  game.seconds(0.35f);
  EXPECT_EQ(st->Step, 3);
  EXPECT_TRUE(arena->findChild("reveals/after wave 2")->activeSelf());
  EXPECT_FALSE(arena->findChild("counter")->activeSelf());
}

// Without the player no reveal starts, and deaths go on being counted: the
// count still never passes its target.
class TwoWavesAlone : public TwoWaves {
 protected:
  // Replaces the base SetUp without calling it, so the arena is loaded once, into a scene that has
  // no player.
  void SetUp() override { load(ArenaScene{.player = std::nullopt}); }
};

TEST_F(TwoWavesAlone, TheCountStopsAtItsTargetAndNoRevealStartsWithoutThePlayer) {
  // Seven kills, two more than the target of 5, each with time for a respawn. With no reveal to
  // end the wave the enemies keep coming back, so the count itself has to stop at 5 while Step
  // stays 1.
  for (int i = 0; i < 7; ++i) {
    killOne();
    game.frames(1);
    game.seconds(1.05f);
  }
  EXPECT_EQ(st->CountDead, 5);
  EXPECT_EQ(shown(), "5/5");
  EXPECT_FALSE(st->IsComplete);
  EXPECT_EQ(st->Step, 1);
}

TEST(TwoWavesData, ABadKillTargetNamesTheFileAndField) {
  // One target too few, a target of zero and one too many. The arena has two waves, so `totals`
  // needs two entries, and a wave with nothing to kill is refused while loading.
  for (const char* totals : {"[5]", "[5, 0]", "[5, 3, 2]"}) {
    SCOPED_TRACE(totals);
    Arena game;
    try {
      game.load(ArenaScene{}.add(std::string(R"({"template": "WaveArena", "components": [{"type": "still", "totals": )") +
                                 totals + "}]}"));
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      EXPECT_THAT(e.what(), ::testing::AllOf(::testing::HasSubstr("still"), ::testing::HasSubstr("totals")));
    }
  }
}

class FloorButton : public ::testing::Test {
 protected:
  void SetUp() override {
    // The player starts at x -6, well away from the button at x 4, so that the gate is first seen
    // locked with nothing on the button.
    game.load(ArenaScene{.player = Vec2{-6, 0.05f}}.add(R"({"template": "Gate", "name": "gate", "position": [8, 3]})")
                  .add(R"({"template": "FloorButton", "name": "button", "position": [4, 0],
                           "components": [{"type": "blackButton", "obj": "/gate"}]})"));
    button = game.find("button");
    gate = game.find("gate")->getComponent<Body>();
  }
  // An exact comparison: x and rotation stay frozen and y is the only freedom given. A gate that
  // could also slide sideways would not pass.
  bool free() { return gate->constraints() == (Constraints::FreezePositionX | Constraints::FreezeRotation); }
  Color tint() { return button->getComponent<SpriteRenderer>()->color; }
  Arena game;
  GameObject* button = nullptr;
  Body* gate = nullptr;
};

TEST_F(FloorButton, ABoxHoldsItDownAfterThePlayerStepsOffAndLetsGoWhenItLeaves) {
  EXPECT_EQ(gate->constraints(), Constraints::FreezeAll);
  // Left of the button's middle, which leaves room for the box at x 4.7 to rest on it at the same
  // time.
  game.putPlayer({3.7f, 0.05f});
  game.frames(3);
  auto& bb = *button->getComponent<blackButton>();
  EXPECT_TRUE(bb.IsPlayer);
  EXPECT_TRUE(free()) << "the gate may move up and down only";
  EXPECT_EQ(tint(), Library::HexColor("#00A0FFFF"));
  EXPECT_EQ(button->getComponent<SpriteRenderer>()->sprite.name(), "doors/ButtonDown");

  GameObject& box = game.spawn("Box", {4.7f, 0.6f});
  game.seconds(0.5f);
  EXPECT_TRUE(bb.isBox);
  // Only the box is left now. The button keeps the player and the box as two separate flags and
  // has to stay down while either is set.
  game.putPlayer({-6, 0.05f});
  game.frames(3);
  EXPECT_FALSE(bb.IsPlayer);
  EXPECT_TRUE(free()) << "the box still weighs it down";
  game.seconds(1);
  // The gate started at y 3 and has no support once freed, so it drops by more than half a unit in
  // this time.
  EXPECT_LT(game.find("gate")->position().y, 2.5f) << "the freed gate sinks";

  // Moved to the far left, beyond the player at x -6, so the button is now empty and must lock the
  // gate again.
  box.setPosition({-12, 0.6f});
  game.frames(3);
  EXPECT_FALSE(bb.isBox);
  EXPECT_EQ(gate->constraints(), Constraints::FreezeAll);
  EXPECT_EQ(tint(), Library::HexColor("#000000FF"));
  // Read after the lock, so the comparison half a second later shows that the gate stopped where
  // it was, neither sinking further nor going back up to y 3.
  const float held = game.find("gate")->position().y;
  game.seconds(0.5f);
  EXPECT_FLOAT_EQ(game.find("gate")->position().y, held) << "held where it got to";
  EXPECT_TRUE(game.played("floor_button"));
}

}  // namespace
}  // namespace wf::test
