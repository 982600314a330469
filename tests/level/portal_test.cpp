// The exit portal: stars and unlocking, the level-cleared panel, its two-call
// close and the scene each choice loads; and the portal spawner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "level/LevelScene.h"
#include "src/bosses/CallHole.h"
#include "src/level/LevelCleared.h"
#include "src/level/hole.h"
#include "src/player/HealthManager.h"
#include "src/ui/Information.h"

namespace wf::test {
namespace {

// Runs the exit portal inside a loaded level: a test spawns the "hole" template, walks the player
// onto it, then reads the stored stars, the panel's objects and the scene name. The panel's
// choices are made either by clicking its buttons and letting game time run the closing animation,
// or by calling LevelCleared directly, where OnClose has to be called twice. Hearts, coins and
// stars are shared through Library, so it matters whether a test sets them before the walk or
// after it. The last tests put CallHole on a plain object and compare the portals it makes.
struct StarCase {
  // Set before the portal is touched: the level, the stars it already holds, the hearts left and
  // the hearts banked on top of them.
  int level, stored, hearts, banked;
  // Expected afterwards. The stored and the lit stars can differ, since the store keeps the best
  // run while the panel shows this one.
  int storedAfter, litStars, levelAfter;
};

// GoogleTest prints a failing parameter through this operator; without it the case would show as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const StarCase& c) {
  return os << "level " << c.level << ", " << c.stored << " stored, " << c.hearts << "+" << c.banked << " hearts";
}

class PortalStars : public ::testing::TestWithParam<StarCase> {};

TEST_P(PortalStars, StoreTheBestRatingAndUnlockTheNextLevel) {
  const StarCase& c = GetParam();
  LevelScene s(c.level);
  // Written after the constructor has loaded the level, so that loading cannot replace the values,
  // and before the walk, since the touch is what reads them.
  Library::SetStar(c.level, c.stored);
  Library::run().Myheart = c.hearts;
  Library::setPlusHeart(c.banked);
  s.spawn("hole", {3, 0});
  s.walkTo({3, 0.05f});
  EXPECT_EQ(Library::GetStar(c.level), c.storedAfter);
  EXPECT_EQ(Library::GetLevel(), c.levelAfter);
  GameObject* panel = s.game.world.find("Information/LevelCleared/Panel");
  ASSERT_TRUE(panel);
  int lit = 0;
  // The panel's first three children are the stars. Each has to be exactly the lit or the unlit
  // colour, so a star left in some third colour fails instead of passing as unlit.
  for (int i = 0; i < 3; ++i) {
    Color colour = panel->child(i)->getComponent<UIImage>()->color;
    EXPECT_TRUE(colour == Library::HexColor("#FFFFFFFF") || colour == Library::HexColor("#9B6626FF"));
    lit += colour == Library::HexColor("#FFFFFFFF");
  }
  EXPECT_EQ(lit, c.litStars);
}

// Row two has 3+2 hearts and still gets three stars, so the rating stops at three. Row three
// stores 3 but lights 1. Row four beats its stored 1 with 2 and opens level 5, while level 20
// leaves the unlocked level at 1.
INSTANTIATE_TEST_SUITE_P(Cases, PortalStars,
                         ::testing::Values(StarCase{1, 0, 3, 0, 3, 3, 2},    // a clean run
                                           StarCase{1, 0, 3, 2, 3, 3, 2},    // five hearts with banked ones
                                           StarCase{1, 3, 1, 0, 3, 1, 2},    // a worse replay keeps three
                                           StarCase{4, 1, 2, 0, 2, 2, 5},
                                           StarCase{20, 0, 2, 0, 2, 2, 1}));  // the last level unlocks nothing

class Portal : public ::testing::Test {
 protected:
  Portal() : s(1) {}
  void clear() {
    s.spawn("hole", {3, 0});
    s.walkTo({3, 0.05f});
  }
  // Looked up anew at each call. The helper below uses the result without a null check, so it
  // needs the level scene to be still loaded.
  GameObject* panel() { return s.game.world.findByPath("Information/LevelCleared"); }
  LevelCleared& choices() { return *panel()->getComponent<LevelCleared>(); }
  void click(const std::string& button) {
    s.game.world.find(button)->getComponent<UIButton>()->click();
  }
  LevelScene s;
};

TEST_F(Portal, ClearingShowsCoinsEarnedAndTimeAndLocksHealth) {
  Library::SetCoins(37);  // earned in this level: the camera took the purse at the start
  // The clock shows whole seconds, so the three seconds here and the short walk together have to
  // stay below four.
  s.game.seconds(3);
  clear();
  ASSERT_TRUE(panel()->activeInHierarchy());
  EXPECT_EQ(s.game.world.find("Coins")->getComponent<UIText>()->text, "Coins : 37");
  EXPECT_EQ(s.game.world.find("Time")->getComponent<UIText>()->text, "Time : 00:03");
  EXPECT_TRUE(s.game.player().getComponent<HealthManager>()->lockHealth);
  EXPECT_FALSE(s.game.world.findByPath("Touch/Touch Overlay")->activeSelf());
  EXPECT_FALSE(s.game.world.find("Information")->getComponent<Information>()->IsCountTime);
}

TEST_F(Portal, OnlyTheFirstTouchOfThePlayerCounts) {
  GameObject& portal = s.spawn("hole", {3, 0});
  GameObject* other = s.game.world.createObject("crate");
  other->setTag("Ground");
  other->setPosition({3, 0.2f});
  other->addComponent<BoxCollider>();
  // Gives physics time to report the crate's overlap, so that the unchanged portal below means the
  // crate was ignored and not merely unseen.
  s.game.frames(2);
  EXPECT_FALSE(portal.getComponent<hole>()->IsShow);
  EXPECT_EQ(Library::GetLevel(), 1);
  s.walkTo({3, 0.05f});
  ASSERT_TRUE(portal.getComponent<hole>()->IsShow);
  // One heart and no stored stars: if the second touch counted, it would store a star, so the 0 at
  // the end shows that it did nothing.
  Library::run().Myheart = 1;
  Library::SetStar(1, 0);
  s.walkTo({-3, 0.05f});
  s.walkTo({3, 0.05f});
  EXPECT_EQ(Library::GetStar(1), 0);
}

TEST_F(Portal, TheCloseActsOnlyOnItsSecondCall) {
  clear();
  // Marks the choice by hand, as no button is pressed here; the second close then has a scene to
  // go to.
  choices().Home = true;
  choices().OnClose();
  s.game.frames(1);
  EXPECT_TRUE(panel()->activeSelf());
  EXPECT_EQ(s.scene(), "level1");
  choices().OnClose();
  EXPECT_FALSE(panel()->activeSelf());
  // The panel hides within the second call itself, but the scene is checked only after a frame has
  // run.
  s.game.frames(1);
  EXPECT_EQ(s.scene(), "Main Scene");
}

// One button's expected outcome. An afterClose of 0 means that the scene changes together with the
// close, so the checks in between are skipped.
struct ChoiceCase {
  const char* button;
  const char* scene;
  bool interstitial;
  float afterClose;  // seconds the scene load waits after the panel closes
};

class PortalChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PortalChoices, EachButtonClosesThePanelAndLoadsItsScene) {
  const ChoiceCase& c = GetParam();
  LevelScene s(1);
  s.spawn("hole", {3, 0}).getComponent<hole>()->scene = "level2";
  s.walkTo({3, 0.05f});
  s.game.seconds(1);  // the panel has grown in
  // Lowered so that the click's refill to 3 hearts can be seen.
  Library::run().Myheart = 1;
  int shown = s.ads().interstitialsShown;
  s.game.world.find(c.button)->getComponent<UIButton>()->click();
  EXPECT_EQ(Library::run().Myheart, 3);
  s.game.seconds(0.2f);  // the closing animation's first call
  GameObject* panel = s.game.world.findByPath("Information/LevelCleared");
  EXPECT_TRUE(panel->activeSelf());
  s.game.seconds(0.2f);
  // The panel closed between 0.2 and 0.4 seconds after the click. For Next, waiting 1.5 - 0.3 =
  // 1.2 seconds more ends at most 1.4 seconds after the close, still too early, and a further 0.4
  // ends at least 1.6 after it. For the other rows the panel belongs to the scene just replaced,
  // so its pointer is not read again.
  if (c.afterClose > 0) {
    EXPECT_FALSE(panel->activeSelf());
    s.game.seconds(c.afterClose - 0.3f);
    EXPECT_EQ(s.scene(), "level1") << "too early";
    s.game.seconds(0.4f);
  }
  EXPECT_EQ(s.scene(), c.scene);
  EXPECT_EQ(s.ads().interstitialsShown - shown, c.interstitial ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PortalChoices,
                         ::testing::Values(ChoiceCase{"Menu", "Main Scene", false, 0},
                                           ChoiceCase{"Replay", "level1", false, 0},
                                           ChoiceCase{"Next", "level2", true, 1.5f}),
                         [](const auto& info) { return std::string(info.param.button); });

// The back key over the panel pauses nothing behind it: game time, which the
// panel's closing animation runs on, goes on, and each choice still acts.
TEST(PortalPanel, TheBackKeyOverThePanelLeavesEachChoiceWorking) {
  for (auto [button, scene] : {std::pair{"Menu", "Main Scene"}, {"Replay", "level1"}, {"Next", "level2"}}) {
    SCOPED_TRACE(button);
    LevelScene s(1);
    s.spawn("hole", {3, 0}).getComponent<hole>()->scene = "level2";
    s.walkTo({3, 0.05f});
    s.game.seconds(1);
    s.game.tap(Key::Escape);
    s.game.frames(2);
    EXPECT_EQ(s.game.world.timeScale(), 1);
    EXPECT_FALSE(s.game.world.findByPath("Information/Pause Menu")->activeSelf());
    s.game.world.find(button)->getComponent<UIButton>()->click();
    // Long enough for the slowest choice: Next needs up to 0.4 seconds to close and 1.5 more to
    // load.
    s.game.seconds(2.5f);
    EXPECT_EQ(s.scene(), scene);
  }
}

// A second press while the panel closes, of the same button or another,
// changes nothing: the first choice is carried out.
TEST(PortalPanel, TheFirstChoiceHoldsWhileThePanelCloses) {
  // Next is also pressed twice. Both presses lead to level2, so only the ad count can tell one
  // loading sequence from two.
  for (const char* second : {"Next", "Menu", "Replay"}) {
    SCOPED_TRACE(second);
    LevelScene s(1);
    s.spawn("hole", {3, 0}).getComponent<hole>()->scene = "level2";
    s.walkTo({3, 0.05f});
    s.game.seconds(1);
    int shown = s.ads().interstitialsShown;
    s.game.world.find("Next")->getComponent<UIButton>()->click();
    // Five frames are less than a tenth of a second, so the second press lands before the closing
    // animation has hidden the panel.
    s.game.frames(5);
    s.game.world.find(second)->getComponent<UIButton>()->click();
    s.game.seconds(2.5f);
    EXPECT_EQ(s.scene(), "level2");
    EXPECT_EQ(s.ads().interstitialsShown - shown, 1) << "one loading sequence";
  }
}

// After the last level the build holds, next says that more levels are coming
// and leaves the panel up, its other choices working.
TEST(PortalPanel, NextAfterTheLastLevelHeldSaysMoreAreComing) {
  // Two ways a portal can point past the last level held: back to the main scene, or to a level
  // the build lacks.
  for (const char* next : {"Main Scene", "level4"}) {
    SCOPED_TRACE(next);
    LevelScene s(3);
    Library::run().currentLevel = 3;  // the build holds levels 1 to 3
    s.spawn("hole", {3, 0}).getComponent<hole>()->scene = next;
    s.walkTo({3, 0.05f});
    s.game.seconds(1);
    GameObject* panel = s.game.world.findByPath("Information/LevelCleared");
    GameObject* coming = s.game.world.findByPath("Information/LevelCleared/Coming");
    ASSERT_NE(coming, nullptr);
    EXPECT_FALSE(coming->activeSelf());
    s.game.world.find("Next")->getComponent<UIButton>()->click();
    // Longer than the 1.9 seconds a working Next can take, so still being in level3 is no matter
    // of lateness. The line is up at 2 seconds and gone by 3.5.
    s.game.seconds(2);
    EXPECT_EQ(s.scene(), "level3");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(coming->activeSelf());
    s.game.seconds(1.5f);
    EXPECT_FALSE(coming->activeSelf()) << "the line goes after a while";
    s.game.world.find("Menu")->getComponent<UIButton>()->click();
    s.game.seconds(1);
    EXPECT_EQ(s.scene(), "Main Scene");
  }
}

TEST_F(Portal, TheLoadingSequenceShowsTheOverlayThenItsTextAndRestoresTheHearts) {
  GameObject& portal = s.spawn("hole", {3, 0});
  portal.getComponent<hole>()->scene = "level3";
  s.walkTo({3, 0.05f});
  Library::run().Myheart = 1;
  // Calling the choice and both closes by hand leaves out the animation, so the times below count
  // from the second OnClose: no overlay at 0.4 seconds, overlay without text at 0.6, the new scene
  // by 1.6.
  choices().OnNextLevel();
  choices().OnClose();
  choices().OnClose();
  auto* overlay = s.game.world.find("Load")->getComponent<Animator>();
  auto* text = s.game.world.find("Tload")->getComponent<UIText>();
  s.game.seconds(0.4f);
  EXPECT_FALSE(overlay->enabled());
  s.game.seconds(0.2f);
  EXPECT_TRUE(overlay->enabled());
  EXPECT_FALSE(text->enabled());
  s.game.seconds(1);
  EXPECT_EQ(s.scene(), "level3");
  EXPECT_EQ(Library::heart(), 3);
}

TEST_F(Portal, TheNextLevelChoiceWithoutAPortalOnlyHidesThePanel) {
  clear();
  // A spawned object carries its template's name with "(Clone)" added. The frame after this lets
  // the removal take effect before the choice looks for a portal.
  s.game.world.destroy(s.game.world.find("hole(Clone)"));
  s.game.frames(1);
  int shown = s.ads().interstitialsShown;
  choices().OnNextLevel();
  choices().OnClose();
  choices().OnClose();
  EXPECT_FALSE(panel()->activeSelf());
  s.game.seconds(2);
  EXPECT_EQ(s.scene(), "level1");
  EXPECT_EQ(s.ads().interstitialsShown, shown);
}

// The spawner on a boss, a goal or an orb.
class Spawner : public ::testing::Test {
 protected:
  // The frame at the end lets CallHole start and note where the boss stands. The template is set
  // before it, and the tests move the boss or change the fields after it.
  Spawner() : s(1) {
    GameObject* boss = s.game.world.createObject("boss");
    boss->setPosition({5, 2});
    boss->setRotation(30);
    ch = boss->addComponent<CallHole>();
    ch->hole = TemplateRef{"hole"};
    s.game.frames(1);
  }
  // Leaves out portals already marked for removal, which can still be listed among the world's
  // objects.
  std::vector<GameObject*> portals() {
    std::vector<GameObject*> out;
    for (GameObject* o : s.game.world.allObjects())
      if (o->name() == "hole(Clone)" && !o->removing()) out.push_back(o);
    return out;
  }
  LevelScene s;
  CallHole* ch;
};

TEST_F(Spawner, SpawnsWhereTheCallerStoodFirstWithItsRotation) {
  ch->InstanceHole();
  // Moved between the two calls: both portals still have to appear at (5, 2), the place noted at
  // the start.
  ch->gameObject().setPosition({9, 9});
  ch->InstanceHole();
  auto made = portals();
  ASSERT_EQ(made.size(), 2u);
  for (GameObject* p : made) {
    EXPECT_EQ(p->position(), Vec2(5, 2));
    EXPECT_FLOAT_EQ(p->rotation(), 30);
  }
}

TEST_F(Spawner, AddsTheOffsetAndKeepsAnEditorPosition) {
  // Position replaces the boss's own place (5, 2) and FixPosition is added to it: (-4, 1) + (0, 2)
  // = (-4, 3).
  ch->Position = {-4, 1};
  ch->FixPosition = {0, 2};
  ch->InstanceHole();
  ASSERT_EQ(portals().size(), 1u);
  EXPECT_EQ(portals()[0]->position(), Vec2(-4, 3));
}

TEST_F(Spawner, PortalsLeadToTheSceneSetAndNothingSpawnsWithoutATemplate) {
  ch->SetScene("Main Scene");
  ch->InstanceHole();
  EXPECT_EQ(portals()[0]->getComponent<hole>()->scene, "Main Scene");
  // With an empty template the call has to be harmless, so the count stays at the one portal made
  // before.
  ch->hole = TemplateRef{};
  ch->InstanceHole();
  EXPECT_EQ(portals().size(), 1u);
}

}  // namespace
}  // namespace wf::test
