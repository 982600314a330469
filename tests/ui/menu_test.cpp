// The menu scene as the player meets it: the real "Main Scene", its panels,
// their animations and the stored progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/ui/Buttons.h"
#include "src/ui/Credit.h"
#include "src/ui/LevelSelect.h"
#include "src/ui/Store.h"
#include "src/ui/Upgrade.h"
#include "src/ui/Warning.h"
#include "support/GameWorld.h"

namespace wf::test {

// Stands in for the store and upgrade panels: records what the message box asks of them.
class PanelSpy : public Component {
 public:
  // Calls are kept in the order they arrive, with each bool written out as text. The cases compare
  // the whole list, so an extra, absent or reordered call fails as surely as a wrong argument.
  std::vector<std::string> calls;
  void UpdateTotalCoins() { calls.push_back("UpdateTotalCoins"); }
  void StateCharacters() { calls.push_back("StateCharacters"); }
  void OnUpgrade(bool free) { calls.push_back(std::string("OnUpgrade:") + (free ? "true" : "false")); }
  void SetEnabledButtons(bool on) { calls.push_back(std::string("SetEnabledButtons:") + (on ? "true" : "false")); }
};

// Registers the four methods under their string names. The message box is handed plain
// GameObjects, not PanelSpy pointers, so a method left out here could not be found by name.
WF_COMPONENT(PanelSpy) {
  t.method("UpdateTotalCoins", &PanelSpy::UpdateTotalCoins).method("StateCharacters", &PanelSpy::StateCharacters);
  t.method("OnUpgrade", &PanelSpy::OnUpgrade).method("SetEnabledButtons", &PanelSpy::SetEnabledButtons);
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The real scene comes from the source assets by full path, while the level scenes come from the
// temporary folder given to setBuildList.
const std::string kMainScene = std::string(WF_SOURCE_ASSETS) + "/scenes/Main Scene.json";
// The closing animation calls its close method at 0.12 s and at its end,
// 0.24 s: in the 8th and the 15th frame after the press.
constexpr int kFirstCall = 8, kSecondCall = 15;

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings settings;
    settings.storePageUrl = "https://play.example.com/wishorb";
    // The fixture owns the platform and setCurrent gets a bare pointer to it. Whoever replaces the
    // current platform inside a test must put this one back before their own goes out of scope.
    platform = Platform::headless(settings);
    Platform::setCurrent(platform.get());
    Library::run().currentLevel = 20;  // the menu of a build with every level
    // Level scenes stand in for the real ones: only the load is looked at.
    game.dir.write("scenes/level1.json", R"({"name": "level1", "objects": []})");
    // Stub files exist for levels 1 and 13 alone, although the build list names all twenty. A test
    // that really loads another level has to write its scene file first.
    game.dir.write("scenes/level13.json", R"({"name": "level13", "objects": []})");
    // The menu takes place 0 and level n takes place n, so the position in the list and the level
    // number agree.
    std::vector<std::string> build{"Main Scene"};
    for (int n = 1; n <= 20; ++n) build.push_back("level" + std::to_string(n));
    game.world.setBuildList(build, game.dir.path() / "scenes");
  }
  // Members are destroyed in reverse order, so the platform goes before the world. Clearing the
  // pointer first means nothing in the world's own teardown can reach a platform that is already
  // gone.
  void TearDown() override { Platform::setCurrent(nullptr); }

  // Loads the menu with this progress stored.
  void open(std::initializer_list<std::pair<const char*, int>> stored = {}) {
    // Progress has to be stored before the load, so that components starting with the scene find
    // it. Calling this again in one test reloads the scene but keeps earlier keys: whatever must
    // not carry over has to be listed again.
    for (const auto& [key, value] : stored) game.prefs.setInt(key, value);
    game.world.loadSceneNow(kMainScene);
    // One frame runs before anything is looked at, so work done in the first update is already
    // visible to the test.
    game.frames(1);
  }
  // A wrong path throws instead of returning null, and googletest reports the exception as a
  // failure that names the path.
  GameObject& object(const std::string& path) {
    GameObject* o = game.world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // The button is found by path, so no screen position is involved. A failed ASSERT leaves only
  // this helper, not the test that called it, so later expectations still run and may fail as a
  // consequence.
  void click(const std::string& path) {
    GameObject& o = object(path);
    ASSERT_TRUE(o.activeInHierarchy()) << path << " is not shown";
    o.getComponent<UIButton>()->click();
  }
  GameObject& levelSelect() { return object("Canvas/Level Select"); }
  // Looked up on each call instead of being cached, because loading a scene replaces the objects.
  // Once a level has loaded, this path is gone and the lookup throws.
  LevelSelect& select() { return *levelSelect().getComponent<LevelSelect>(); }
  GameObject& box() { return object("Canvas/Message Box"); }
  Warning& warning() { return *box().getComponent<Warning>(); }
  GameObject& credits() { return object("Canvas/Credits"); }
  // Opens the level select and lets its opening animation play.
  void openLevels() {
    // Thirty frames are half a second at the 60 frames per second these tests count in.
    click("Canvas/Main Menu/Play");
    game.frames(30);
  }

  // What level button i shows: its picture, whether it is lit, locked, its label and whether that shows.
  struct Shown {
    std::string picture;
    bool green;
    bool locked;
    std::string label;
    bool numbered;
  };
  Shown button(int i) {
    GameObject& b = object("Canvas/Level Select/Button" + std::to_string(i));
    auto* image = b.getComponent<UIImage>();
    return {image->sprite.name(), image->color == Color{0xA3 / 255.f, 1, 0x10 / 255.f, 1}, b.child(1)->activeSelf(),
            b.child(0)->getComponent<UIText>()->text, b.child(0)->activeSelf()};
  }
  bool noticeShown() { return object("Canvas/Level Select/infoupdate").getComponent<UIText>()->enabled(); }
  std::string picture(const std::string& child) {
    return object("Canvas/Level Select/" + child).getComponent<UIImage>()->sprite.name();
  }

  GameWorld game;
  std::unique_ptr<Platform> platform;
};

TEST_F(MenuScene, WithNothingStoredLevelOneIsLitAndTheRestLocked) {
  open();
  openLevels();
  Shown first = button(1);
  // The LevelLock picture stands for a level without stars, not for a locked one. The lock is the
  // separate child, which is why an open level 1 shows this picture and still reports locked as
  // false.
  EXPECT_EQ(first.picture, "menu/LevelLock");
  EXPECT_TRUE(first.green);
  EXPECT_FALSE(first.locked);
  for (int i = 2; i <= 10; ++i) {
    EXPECT_TRUE(button(i).locked) << i;
    EXPECT_FALSE(button(i).green) << i;
  }
  click("Canvas/Level Select/Button2");
  // Thirty frames are twice the fifteen a closing panel needs, so a panel still up here had not
  // begun to close.
  game.frames(30);
  EXPECT_TRUE(levelSelect().activeSelf()) << "a locked level does nothing";
  EXPECT_FALSE(select().IsPlay);
  EXPECT_FALSE(noticeShown());
}

TEST_F(MenuScene, ClearedLevelsShowTheirStarsAndTheNextIsLit) {
  // The keys "1", "2" and "3" hold the stars of those levels, and "level" holds the highest one
  // reached. Level 4 is therefore open without stars and lit, and 5 is the first locked one.
  open({{"level", 4}, {"1", 3}, {"2", 2}, {"3", 1}});
  openLevels();
  struct Row {
    int button;
    const char* picture;
    bool green, locked;
  } rows[] = {{1, "menu/Level3Star", false, false}, {2, "menu/Level2Star", false, false},
              {3, "menu/Level1Star", false, false}, {4, "menu/LevelLock", true, false},
              {5, "menu/LevelLock", false, true},   {10, "menu/LevelLock", false, true}};
  for (const Row& r : rows) {
    Shown s = button(r.button);
    EXPECT_EQ(s.picture, r.picture) << r.button;
    EXPECT_EQ(s.green, r.green) << r.button;
    EXPECT_EQ(s.locked, r.locked) << r.button;
  }
}

// A level below the highest one that has no stars (progress written by hand)
// still plays, so it shows no lock.
TEST_F(MenuScene, TheSecondPageCountsOnFromElevenAndUnlocksUpToTheStoredLevel) {
  // With 12 stored, page two splits at its second button: 11 is open but unlit, 12 is open and
  // lit, and 13 to 20 are locked.
  open({{"level", 12}});
  openLevels();
  click("Canvas/Level Select/Next");
  EXPECT_EQ(select().CURRENT_PAGE, 2);
  // TOTAL_BUTTON is the number of the last level on the page, 2 x 10 = 20 here, and it goes back
  // to 10 on page one.
  EXPECT_EQ(select().TOTAL_BUTTON, 20);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(button(i).label, std::to_string(10 + i));
  EXPECT_FALSE(button(1).locked);
  EXPECT_FALSE(button(1).green);
  EXPECT_FALSE(button(2).locked);
  EXPECT_TRUE(button(2).green);
  for (int i = 3; i <= 10; ++i) EXPECT_TRUE(button(i).locked) << i;
  EXPECT_EQ(picture("Next"), "menu/NextOff");
  EXPECT_EQ(picture("Back"), "menu/BackOn");
}

TEST_F(MenuScene, OnThePageTwoButtonThreeStandsForLevelThirteen) {
  open({{"level", 13}});
  openLevels();
  click("Canvas/Level Select/Next");
  click("Canvas/Level Select/Button3");
  // The level is settled at the press, as 10 + 3, but the scene changes only after the panel has
  // closed, which the thirty frames below allow for.
  EXPECT_EQ(select().level, 13);
  EXPECT_TRUE(select().IsPlay);
  game.frames(30);
  EXPECT_EQ(game.world.activeScene().name, "level13");
}

TEST_F(MenuScene, PageArrowsAndDotsFollowThePage) {
  open();
  openLevels();
  // Reads the size at each call, so the same lambda serves after the page has changed.
  auto dotSize = [&](int k) { return object("Canvas/Level Select/Page" + std::to_string(k)).getComponent<UIRect>()->sizeDelta; };
  EXPECT_EQ(picture("Back"), "menu/BackOff");

  click("Canvas/Level Select/Next");
  EXPECT_EQ(picture("Page1"), "menu/PageDot");
  EXPECT_EQ(picture("Page2"), "menu/PageDotOn");
  EXPECT_EQ(dotSize(1), (Vec2{34, 34})) << "each dot takes its picture's own size";
  EXPECT_EQ(dotSize(2), (Vec2{70, 40}));

  click("Canvas/Level Select/Back");
  EXPECT_EQ(select().CURRENT_PAGE, 1);
  EXPECT_EQ(button(1).label, "1");
  EXPECT_EQ(picture("Back"), "menu/BackOff");
  EXPECT_EQ(picture("Next"), "menu/NextOn");
  EXPECT_EQ(picture("Page1"), "menu/PageDotOn");

  click("Canvas/Level Select/Back");  // on page 1: only the dots and labels again
  EXPECT_EQ(select().CURRENT_PAGE, 1);
  EXPECT_EQ(select().TOTAL_BUTTON, 10);
  EXPECT_EQ(picture("Back"), "menu/BackOff");
  EXPECT_FALSE(noticeShown());
}

TEST_F(MenuScene, NextOnTheLastPageShowsTheNoticeForASecondAndAgainRestartsIt) {
  open();
  openLevels();
  click("Canvas/Level Select/Next");
  click("Canvas/Level Select/Next");
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(select().CURRENT_PAGE, 2);
  EXPECT_EQ(select().TOTAL_BUTTON, 20);
  EXPECT_EQ(picture("Next"), "menu/NextOff");
  // Each wait is shorter than a second, but together they are longer. At the check 90 frames have
  // passed since the first notice and 45 since the second, so a timer left over from the first
  // would have hidden it at 60. Twenty more make 65 from the restart, just past its second.
  game.frames(45);
  click("Canvas/Level Select/Next");
  game.frames(45);
  EXPECT_TRUE(noticeShown()) << "the second press started the second over";
  game.frames(20);
  EXPECT_FALSE(noticeShown());
}

TEST_F(MenuScene, ALevelThisBuildDoesNotHoldShowsTheNoticeInsteadOfLoading) {
  // Set after SetUp has put 20 there and before the menu loads. Progress opens level 2 while the
  // build ends at level 1, so the refusal comes from the build and not from a lock.
  Library::run().currentLevel = 1;
  open({{"level", 2}, {"1", 3}});
  openLevels();
  click("Canvas/Level Select/Button2");
  EXPECT_TRUE(noticeShown());
  EXPECT_FALSE(select().IsPlay);
  game.frames(30);
  EXPECT_TRUE(levelSelect().activeSelf());
}

// The build holds levels 1 to 3: level 4, unlocked by clearing 3, is neither
// lit nor opened; and no lock shows a number through it.
TEST_F(MenuScene, OnlyLevelsTheBuildHoldsAreLitAndOpenAndLocksHideTheirNumbers) {
  Library::run().currentLevel = 3;
  open({{"level", 4}, {"1", 3}, {"2", 2}, {"3", 1}});
  openLevels();
  EXPECT_FALSE(button(4).green);
  EXPECT_TRUE(button(4).locked);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(button(i).numbered, !button(i).locked) << i;
  click("Canvas/Level Select/Button4");
  EXPECT_TRUE(noticeShown());
  EXPECT_FALSE(select().IsPlay);
  click("Canvas/Level Select/Next");
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(button(i).locked) << 10 + i;
    EXPECT_FALSE(button(i).numbered) << 10 + i;
  }
}

TEST_F(MenuScene, ChoosingALevelClosesThePanelInTwoCallsAndThenLoadsIt) {
  open();
  openLevels();
  click("Canvas/Level Select/Button1");
  // Stops one frame short of the first call, so the next single frame shows the exact moment at
  // which the count changes.
  game.frames(kFirstCall - 1);
  EXPECT_EQ(select().Count, 0);
  game.frames(1);
  EXPECT_EQ(select().Count, 1);
  EXPECT_TRUE(levelSelect().activeSelf()) << "the first call only counts";
  EXPECT_FALSE(object("Canvas/Loading").activeSelf());
  // 15 - 8 - 1 = 6 frames lead to the 14th, the last one in which the panel is still up. The frame
  // after it makes the second call.
  game.frames(kSecondCall - kFirstCall - 1);
  EXPECT_TRUE(levelSelect().activeSelf());
  game.frames(1);
  EXPECT_EQ(game.world.activeScene().name, "level1") << "the loading overlay showed and the level loaded";
}

TEST_F(MenuScene, ClosingTheLevelSelectLoadsNothingAndItOpensAgainFromTheStart) {
  open();
  openLevels();
  click("Canvas/Level Select/Close");
  game.frames(kSecondCall);
  EXPECT_FALSE(levelSelect().activeSelf());
  // The count has to return to 0, or the next closing would start at 1 and take its first call for
  // the second.
  EXPECT_EQ(select().Count, 0);
  EXPECT_FALSE(object("Canvas/Loading").activeSelf());
  EXPECT_EQ(game.world.activeScene().name, "Main Scene");
  click("Canvas/Main Menu/Play");
  // No frame runs between the press and these checks, so they see the opening animation at its
  // very start, before the scale has grown to 1.
  EXPECT_EQ(levelSelect().getComponent<Animator>()->currentState(), "Open");
  EXPECT_LT(levelSelect().localScale().x, 1) << "it pops open again";
}

// Each main-menu button acts only while no panel is open.
TEST_F(MenuScene, MenuButtonsDoNothingWhileAPanelIsOpen) {
  open();
  auto& menu = *object("Canvas/Main Menu").getComponent<Buttons>();
  EXPECT_TRUE(menu.IsAction());
  for (const char* opener : {"Canvas/Main Menu/Play", "Canvas/Main Menu/Credits", "Canvas/Main Menu/Exit"}) {
    click(opener);
    EXPECT_FALSE(menu.IsAction()) << opener;
    int shown = levelSelect().activeSelf() + credits().activeSelf() + box().activeSelf();
    // The handlers are called directly instead of through the buttons, so it is their own IsAction
    // check that has to stop them.
    menu.OnPlay();
    menu.OnCredit();
    menu.OnExit();
    EXPECT_EQ(levelSelect().activeSelf() + credits().activeSelf() + box().activeSelf(), shown) << opener;
    EXPECT_EQ(shown, 1) << opener;
    // Hides the panels at once, without their closing animation, so the next opener starts with
    // none of them open.
    for (GameObject* panel : {&levelSelect(), &credits(), &box()}) panel->setActive(false);
  }
}

// The back key, as on a phone: closes the open panel without choosing, else asks to quit.
TEST_F(MenuScene, TheBackKeyClosesTheOpenPanelOrAsksToQuit) {
  open();
  for (const char* opener : {"Canvas/Main Menu/Play", "Canvas/Main Menu/Credits", "Canvas/Main Menu/Exit", "Canvas/Main Menu/Store",
                             "Canvas/Main Menu/Upgrade"}) {
    click(opener);
    game.frames(30);
    // The panel is given time to finish opening before the key is pressed, and then the fifteen
    // frames its closing takes.
    game.tap(Key::Escape);
    game.frames(kSecondCall);
    EXPECT_TRUE(object("Canvas/Main Menu").getComponent<Buttons>()->IsAction()) << opener;
  }
  EXPECT_EQ(game.world.activeScene().name, "Main Scene");
  // One of the openers was Exit, so this also shows that the back key dismisses the quit question
  // without accepting it.
  EXPECT_FALSE(platform->lifecycle().quitRequested());
  game.tap(Key::Escape);
  EXPECT_TRUE(box().activeSelf());
  EXPECT_EQ(warning().command, "quit");
}

TEST_F(MenuScene, ExitAsksAndAcceptingQuitsAtTheFirstCallOfTheClosingAnimation) {
  open();
  click("Canvas/Main Menu/Exit");
  EXPECT_EQ(object("Canvas/Message Box/Content").getComponent<UIText>()->text, "Do you really want to quit ?");
  EXPECT_EQ(warning().command, "quit");
  EXPECT_EQ(warning().index, 1);
  game.frames(30);
  click("Canvas/Message Box/Accept");
  // The request to quit goes out at the first call, in the 8th frame, while the box itself stays
  // until the 15th. The accepted command does not wait for the box to vanish.
  game.frames(kFirstCall - 1);
  EXPECT_FALSE(platform->lifecycle().quitRequested());
  game.frames(1);
  EXPECT_TRUE(platform->lifecycle().quitRequested());
  EXPECT_TRUE(box().activeSelf());
  game.frames(kSecondCall - kFirstCall);
  EXPECT_FALSE(box().activeSelf());
}

// The message box for each command: accepted, the command runs at the first
// call and the box goes at the second; closed, nothing runs.
TEST_F(MenuScene, TheMessageBoxCarriesOutEachCommandAtTheFirstCallAndClosesAtTheSecond) {
  // Each row gives the question, whether it was accepted, and all the traces it may leave. A
  // purchase for 500 out of 800 leaves 300. Even a refused upgrade sends SetEnabledButtons:true,
  // since asking had switched the panel's buttons off. An empty address and a file address both
  // open nothing.
  struct Case {
    const char* command;
    int old, index;
    std::string url;
    bool accept;
    std::vector<std::string> storeCalls, upgradeCalls;
    int coins;
    bool owned;
    std::vector<std::string> opened;
    bool quits;
  } cases[] = {
      {"buy", 500, 2, "", true, {"UpdateTotalCoins", "StateCharacters"}, {}, 300, true, {}, false},
      {"buy", 500, 2, "", false, {}, {}, 800, false, {}, false},
      {"Upgrade", 0, 0, "", true, {}, {"OnUpgrade:false", "SetEnabledButtons:true"}, 800, false, {}, false},
      {"Upgrade", 0, 0, "", false, {}, {"SetEnabledButtons:true"}, 800, false, {}, false},
      {"Server", 0, 0, "https://example.com/news", true, {}, {}, 800, false, {"https://example.com/news"}, false},
      {"Server", 0, 0, "", true, {}, {}, 800, false, {}, false},
      {"Server", 0, 0, "file:///etc/passwd", true, {}, {}, 800, false, {}, false},
      {"quit", 0, 0, "", false, {}, {}, 800, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.accept ? " accepted" : " closed") + " " + c.url);
    GameWorld fresh;  // a fresh store and scene for each
    fresh.prefs.setInt("Coins", 800);
    auto mine = Platform::headless(AppSettings{});
    // The current platform is swapped before the scene loads, so both the opened addresses and the
    // quit request of this case land in its own recorder.
    Platform::setCurrent(mine.get());
    fresh.world.loadSceneNow(kMainScene);
    GameObject* store = fresh.world.createObject("Store");
    GameObject* upgrade = fresh.world.createObject("Upgrade");
    auto* storeSpy = store->addComponent<PanelSpy>();
    auto* upgradeSpy = upgrade->addComponent<PanelSpy>();
    GameObject* panel = fresh.world.findByPath("Canvas/Message Box");
    auto* w = panel->getComponent<Warning>();
    // Points the box at the spies instead of the scene's own panels, so the calls are recorded and
    // not carried out.
    w->store.reset(store);
    w->upgrade.reset(upgrade);
    panel->setActive(true);
    w->Message("A question", c.command, c.old, c.index);
    w->url = c.url;
    fresh.frames(30);
    if (c.accept) w->OnAccept();
    else w->OnClose();
    fresh.frames(kFirstCall);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w->Count, 1);
    EXPECT_EQ(Library::GetCoins(), c.coins);
    // Ownership is counted from one: index 2 handed to Message comes out as fighter 3.
    EXPECT_EQ(Library::Getowned(3), c.owned ? 1 : 0);
    fresh.frames(kSecondCall - kFirstCall);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(w->Count, 0);
    // The answer is cleared along with the count, so a box accepted once does not count as
    // accepted when it is next closed.
    EXPECT_FALSE(w->IsAccept);
    EXPECT_EQ(storeSpy->calls, c.storeCalls);
    EXPECT_EQ(upgradeSpy->calls, c.upgradeCalls);
    // The cast is unchecked and relies on a headless platform having a RecordingUrlOpener. With
    // another kind of platform it would be undefined behaviour.
    EXPECT_EQ(static_cast<RecordingUrlOpener&>(mine->urls()).opened, c.opened);
    EXPECT_EQ(mine->lifecycle().quitRequested(), c.quits);
    // Has to come before the end of the pass, where this case's platform is destroyed. The checks
    // above are EXPECTs, which do not return on failure, so this line is still reached.
    Platform::setCurrent(platform.get());
  }
}

// A second tap on YES while the box closes opens the notice's link no second time.
TEST_F(MenuScene, TheBoxTakesOneAnswerForEachOpening) {
  open();
  box().setActive(true);
  warning().Message("News", "Server", 0, 0);
  warning().url = "https://example.com/news";
  game.frames(30);
  click("Canvas/Message Box/Accept");
  game.frames(10);
  click("Canvas/Message Box/Accept");
  game.frames(kSecondCall);
  EXPECT_FALSE(box().activeSelf());
  EXPECT_THAT(static_cast<RecordingUrlOpener&>(platform->urls()).opened, ElementsAre("https://example.com/news"));

  // Opened again, it takes an answer again.
  box().setActive(true);
  warning().Message("News", "Server", 0, 0);
  game.frames(30);
  click("Canvas/Message Box/Accept");
  game.frames(kSecondCall);
  EXPECT_EQ(static_cast<RecordingUrlOpener&>(platform->urls()).opened.size(), 2u);
}

// Whatever the scene before did to the volume (a level's last death mutes it),
// the menu plays at the stored switch.
TEST_F(MenuScene, TheStoredSoundSwitchGovernsTheMenu) {
  for (auto [stored, before] : {std::pair{0, 1.f}, {1, 0.f}}) {
    AudioListener::setVolume(before);
    open({{"Sound", stored}});
    EXPECT_EQ(AudioListener::volume(), float(stored)) << "stored " << stored;
  }
}

TEST_F(MenuScene, CreditsOpenFromTheMenuAndCloseAtTheEndOfTheirAnimation) {
  open();
  click("Canvas/Main Menu/Credits");
  game.frames(30);
  click("Canvas/Credits/Close");
  game.frames(kFirstCall);
  EXPECT_TRUE(credits().activeSelf());
  EXPECT_EQ(credits().getComponent<Credit>()->Count, 1);
  game.frames(kSecondCall - kFirstCall);
  EXPECT_FALSE(credits().activeSelf());
  // The same two-call count as in the level select and the message box, and it is back at 0 for
  // the next opening.
  EXPECT_EQ(credits().getComponent<Credit>()->Count, 0);
  EXPECT_TRUE(object("Canvas/Main Menu").getComponent<Buttons>()->IsAction());
}

TEST_F(MenuScene, RateOpensTheStorePageAndNothingButAWebAddress) {
  open();
  click("Canvas/Main Menu/Rate");
  EXPECT_THAT(static_cast<RecordingUrlOpener&>(platform->urls()).opened, ElementsAre("https://play.example.com/wishorb"));

  AppSettings odd;
  odd.storePageUrl = "market://details?id=x";
  auto other = Platform::headless(odd);
  // The scene stays loaded while the platform changes, so the page address must be read at the
  // press and not remembered from the start.
  Platform::setCurrent(other.get());
  click("Canvas/Main Menu/Rate");
  EXPECT_THAT(static_cast<RecordingUrlOpener&>(other->urls()).opened, IsEmpty());
  // Puts the fixture's platform back before the local one is destroyed at the end of the test.
  Platform::setCurrent(platform.get());
}

TEST_F(MenuScene, MenuMusicPlaysAndButtonsClick) {
  open();
  click("Canvas/Main Menu/Play");
  auto* music = object("Music").getComponent<AudioSource>();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_TRUE(object("Click Sound").getComponent<AudioSource>()->isPlaying());
}

// ---------------------------------------------------------------- store

// What card i shows: its button's picture and text, and whether the price marker is up.
struct CardShown {
  std::string picture, text;
  bool priced;
  // The defaulted comparison covers all three members, so one EXPECT_EQ checks a whole card.
  bool operator==(const CardShown&) const = default;
};

class StoreScene : public MenuScene {
 protected:
  // Takes its progress without a default, unlike open, and returns with the panel fully opened.
  void openStore(std::initializer_list<std::pair<const char*, int>> stored) {
    open(stored);
    click("Canvas/Main Menu/Store");
    game.frames(30);
  }
  // Cards are counted from 0 here and from 1 in the scene, so card 2 is the object Card3 and its
  // ownership key is Character3.
  std::string cardButton(int i) { return "Canvas/Store/Shop/Card" + std::to_string(i + 1) + "/Button"; }
  CardShown card(int i) {
    GameObject& b = object(cardButton(i));
    return {b.getComponent<UIImage>()->sprite.name(), b.child(0)->getComponent<UIText>()->text, b.child(1)->activeSelf()};
  }
  std::string coinsShown() { return object("Canvas/Store/Coins").getComponent<UIText>()->text; }
};

TEST_F(StoreScene, TheFirstFighterIsUsedAndTheOthersShowTheirPrices) {
  openStore({{"Coins", 1250}});
  EXPECT_EQ(coinsShown(), "1250$");
  // Nothing is stored about ownership or selection, yet the first fighter already counts as owned
  // and in use.
  EXPECT_EQ(card(0), (CardShown{"menu/OwnedButton", "Used", false}));
  EXPECT_EQ(card(2), (CardShown{"menu/BuyButton", "500", true}));
  EXPECT_EQ(card(4), (CardShown{"menu/BuyButton", "2000", true}));
  // The card art is the fighters' own, at both power levels.
  EXPECT_EQ(object("Canvas/Store/Shop/Card3/Fighter").getComponent<UIImage>()->sprite.name(), "zalvo/Idlea_1");
  EXPECT_EQ(object("Canvas/Store/Shop/Card3/Power").getComponent<UIImage>()->sprite.name(), "zalvo2/Attack4_2");
  EXPECT_TRUE(object("Canvas/Store/Shop/Card3/Power").getComponent<UIImage>()->sprite);
}

TEST_F(StoreScene, BuyingCardTwoForFiveHundredWithEightHundredLeavesThreeHundredAndOwnsIt) {
  openStore({{"Coins", 800}});
  click(cardButton(2));
  ASSERT_TRUE(box().activeSelf());
  EXPECT_EQ(object("Canvas/Message Box/Content").getComponent<UIText>()->text, "Do you really want to buy ?");
  EXPECT_EQ(warning().command, "buy");
  // The box carries the price in old and the one-based fighter number in index, so card 2 arrives
  // as 500 and 3.
  EXPECT_EQ(warning().old, 500);
  EXPECT_EQ(warning().index, 3);
  game.frames(30);
  click("Canvas/Message Box/Accept");
  game.frames(kSecondCall);
  EXPECT_FALSE(box().activeSelf());
  EXPECT_EQ(Library::GetCoins(), 300);
  EXPECT_EQ(game.prefs.getInt("Character3", 0), 1);
  EXPECT_EQ(coinsShown(), "300$");
  // An owned fighter that is not in use keeps the buy picture, but its text becomes "Use" and the
  // price marker goes. The owned picture is for the one in use.
  EXPECT_EQ(card(2), (CardShown{"menu/BuyButton", "Use", false}));
  EXPECT_EQ(Library::GetCharacter(), 0) << "a bought fighter is not selected by itself";
  EXPECT_TRUE(object("Buy Sound").getComponent<AudioSource>()->isPlaying());

  // A second press selects it; the one used before offers itself again.
  click(cardButton(2));
  EXPECT_FALSE(box().activeSelf());
  EXPECT_EQ(Library::GetCharacter(), 2);
  EXPECT_EQ(card(2), (CardShown{"menu/OwnedButton", "Used", false}));
  EXPECT_EQ(card(0), (CardShown{"menu/BuyButton", "Use", false}));
  click(cardButton(2));  // the selected card does nothing
  EXPECT_FALSE(box().activeSelf());
  EXPECT_EQ(Library::GetCharacter(), 2);
}

TEST_F(StoreScene, APurchaseIsOfferedOnlyWhenTheCoinsCoverThePrice) {
  // The rows sit at the edges: 499 is one coin short of 500, and exactly 500 is enough and leaves
  // 0. Likewise 1999 fails against 2000, while 2500 leaves 500.
  struct Case {
    int coins, card;
    bool offered;
    int left;
  } cases[] = {{499, 1, false, 499}, {500, 1, true, 0}, {1999, 4, false, 1999}, {2500, 4, true, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE("coins " + std::to_string(c.coins) + ", card " + std::to_string(c.card));
    const std::string owned = "Character" + std::to_string(c.card + 1);
    // The passes share one store of progress, so coins and ownership are written anew for each.
    // The list holds bare character pointers, which is why the key lives in a named string that
    // outlasts the call.
    openStore({{"Coins", c.coins}, {owned.c_str(), 0}});
    click(cardButton(c.card));
    EXPECT_EQ(box().activeSelf(), c.offered);
    if (c.offered) {
      game.frames(30);
      click("Canvas/Message Box/Accept");
      game.frames(kSecondCall);
    }
    EXPECT_EQ(Library::GetCoins(), c.left);
    EXPECT_EQ(Library::Getowned(c.card + 1), c.offered ? 1 : 0);
  }
}

// One answer per opening: a second YES, or the back key, while the box closes
// buys nothing more; and the purchase looks at the purse when it is made.
TEST_F(StoreScene, APurchaseIsMadeOnceAndOnlyWithTheCoinsForIt) {
  struct Case {
    const char* name;
    int coinsWhenAccepted;
    bool secondIsBackKey;
    int left;
    bool owned;
  } cases[] = {{"YES twice", 600, false, 100, true},
               {"YES, then the back key", 600, true, 100, true},
               {"coins spent meanwhile", 300, false, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openStore({{"Coins", 600}, {"Character3", 0}});
    click(cardButton(2));
    game.frames(30);
    game.prefs.setInt("Coins", c.coinsWhenAccepted);
    click("Canvas/Message Box/Accept");
    game.frames(10);
    if (c.secondIsBackKey) game.tap(Key::Escape);
    else click("Canvas/Message Box/Accept");
    game.frames(kSecondCall + 5);
    EXPECT_FALSE(box().activeSelf());
    EXPECT_EQ(Library::GetCoins(), c.left);
    EXPECT_EQ(Library::Getowned(3), c.owned ? 1 : 0);
    if (c.owned) { EXPECT_EQ(coinsShown(), std::to_string(c.left) + "$"); }
  }
}

TEST_F(StoreScene, WhileOpenTheMenuIsStillAndItsCloseHidesItAtTheSecondCall) {
  openStore({{"Coins", 800}});
  auto& menu = *object("Canvas/Main Menu").getComponent<Buttons>();
  EXPECT_FALSE(menu.IsAction());
  // Called directly, since what matters is that the handlers refuse while the store is open,
  // whatever the buttons would do.
  menu.OnPlay();
  menu.OnUpgrade();
  menu.OnExit();
  EXPECT_FALSE(levelSelect().activeSelf());
  EXPECT_FALSE(object("Canvas/Upgrade").activeSelf());
  EXPECT_FALSE(box().activeSelf());
  click("Canvas/Store/Close");
  game.frames(kFirstCall);
  EXPECT_TRUE(object("Canvas/Store").activeSelf());
  game.frames(kSecondCall - kFirstCall);
  EXPECT_FALSE(object("Canvas/Store").activeSelf());
  EXPECT_TRUE(menu.IsAction());
}

// ---------------------------------------------------------------- upgrade

class UpgradeScene : public MenuScene {
 protected:
  void openUpgrade(std::initializer_list<std::pair<const char*, int>> stored) {
    open(stored);
    click("Canvas/Main Menu/Upgrade");
    game.frames(30);
  }
  Upgrade& upgrade() { return *object("Canvas/Upgrade").getComponent<Upgrade>(); }
  std::string textOf(const std::string& path) { return object("Canvas/Upgrade/" + path).getComponent<UIText>()->text; }
  bool messageShown() { return object("Canvas/Upgrade/Text").activeSelf(); }
  bool upgradeOn() { return object("Canvas/Upgrade/1/Upgrade").getComponent<UIButton>()->interactable(); }
  bool cancelOn() { return object("Canvas/Upgrade/1/Cancel").getComponent<UIButton>()->interactable(); }
  // Asks, accepts, and lets the attempt run to its result.
  void attempt() {
    click("Canvas/Upgrade/1/Upgrade");
    game.frames(30);
    click("Canvas/Message Box/Accept");
    // Six seconds cover the closing box, the swings and the glow, which end within about five and
    // a half, and still fall inside the three seconds for which the result is shown.
    game.seconds(6);
  }
};

TEST_F(UpgradeScene, ThePanelShowsTheSelectedFightersStarLevel) {
  // The lowest, a middle and the highest star. Both bars rise by 0.3 between rows that are two
  // stars apart, and at the highest star the upgrade button goes off while Cancel stays on.
  struct Case {
    int star;
    const char *label, *info, *stars;
    float damage, critical;
    bool upgradeOn;
  } cases[] = {
      {1, "Upgrade 2 star", "Success rates of upgrading 90%", "menu/Star1", 0.4f, 0.2f, true},
      {3, "Upgrade 4 star", "Success rates of upgrading 50%", "menu/Star3", 0.7f, 0.5f, true},
      {5, "Max Star", "you have reached the limit of the upgrade", "menu/Star5", 1.0f, 0.8f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star));
    openUpgrade({{"Coins", 1234}, {"Character", 3}, {"Character4", 1}});
    // The star is written after the panel has opened, so UpdateAll is needed to bring the display
    // up to date. Character 3, counted from zero, is Tembrix, whose ownership key is Character4.
    game.prefs.setInt("StarPlayer_Tembrix", c.star);
    upgrade().UpdateAll();
    EXPECT_EQ(textOf("1/Upgrade/Label"), c.label);
    EXPECT_EQ(textOf("1/Info"), c.info);
    EXPECT_EQ(textOf("1/Coins"), "1234$");
    EXPECT_EQ(object("Canvas/Upgrade/1/Star").getComponent<UIImage>()->sprite.name(), c.stars);
    EXPECT_EQ(object("Canvas/Upgrade/ICon").getComponent<UIImage>()->sprite.name(), "tembrix2/Attack4_2");
    EXPECT_NEAR(object("Canvas/Upgrade/2/Damages/Bar").localScale().x, c.damage, 1e-5);
    EXPECT_NEAR(object("Canvas/Upgrade/2/Critical/Bar").localScale().x, c.critical, 1e-5);
    EXPECT_EQ(upgradeOn(), c.upgradeOn);
    EXPECT_TRUE(cancelOn());
  }
}

// The coins go whether the draw succeeds or not; only a success stores a star,
// and only for the fighter in use.
TEST_F(UpgradeScene, AnAttemptIsPaidUpFrontAndThenDrawn) {
  // Rates of 100 and 0 take the chance out of the draw, so each row has one possible outcome. The
  // last row reaches the fifth star, after which the upgrade button has to stay off.
  struct Case {
    int star, rate, starAfter;
    const char *message, *label;
  } cases[] = {
      {3, 100, 4, "successful upgrade", "Upgrade 5 star"},
      {3, 0, 3, "upgrade fails", "Upgrade 4 star"},
      {4, 100, 5, "successful upgrade", "Max Star"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star) + " at " + std::to_string(c.rate) + "%");
    openUpgrade({{"Coins", 5000}, {"Character", 2}, {"Character3", 1}});
    game.prefs.setInt("StarPlayer_Zalvo", c.star);
    game.prefs.setInt("StarPlayer_Nova", 2);
    // There are four steps between five stars, so one rate for each. The same rate everywhere
    // makes the row hold whichever star it starts from.
    upgrade().proportions.assign(4, c.rate);
    upgrade().UpdateAll();
    // The price for leaving star s is entry s - 1, so star 3 reads entry 2. It is read before the
    // attempt, because a success moves the fighter on to the next price.
    const int price = upgrade().Olds[size_t(c.star - 1)];
    // With true, OnUpgrade only returns the text of the question. The coins checked after the
    // attempt are down by a single price, so this call must not have paid.
    EXPECT_EQ(upgrade().OnUpgrade(true), "Upgrade rate of " + std::to_string(c.rate) + "%\nPrice " + std::to_string(price) + "$");
    attempt();
    EXPECT_EQ(Library::GetCoins(), 5000 - price);
    EXPECT_EQ(textOf("1/Coins"), std::to_string(5000 - price) + "$");
    EXPECT_EQ(Library::StartPlayer("Zalvo", 0), c.starAfter);
    EXPECT_EQ(Library::StartPlayer("Nova", 0), 2) << "another fighter keeps its stars";
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(textOf("Text"), c.message);
    EXPECT_EQ(textOf("1/Upgrade/Label"), c.label);
    EXPECT_EQ(upgradeOn(), c.starAfter < 5);
    EXPECT_TRUE(cancelOn());
    game.seconds(3);
    EXPECT_FALSE(messageShown()) << "the result shows for 3 s";
  }
}

TEST_F(UpgradeScene, TheAttemptSwingsTheIconGlowsAndKeepsTheButtonsOffUntilItsResult) {
  openUpgrade({{"Coins", 5000}});
  click("Canvas/Upgrade/1/Upgrade");
  // The buttons go off as soon as the question is asked, before it is answered.
  EXPECT_FALSE(upgradeOn());
  EXPECT_FALSE(cancelOn());
  game.frames(30);
  click("Canvas/Message Box/Accept");
  game.frames(kSecondCall);
  EXPECT_FALSE(box().activeSelf());
  EXPECT_TRUE(object("Canvas/Upgrade/Panel").activeSelf());
  EXPECT_TRUE(object("Charge Sound").getComponent<AudioSource>()->isPlaying());
  // The closing box asks for the buttons back on accepting too, so the panel itself has to keep
  // them off while an attempt runs.
  EXPECT_FALSE(upgradeOn()) << "the closing box does not let a second attempt start";
  EXPECT_FALSE(cancelOn());
  game.tap(Key::Escape);
  game.frames(kSecondCall);
  EXPECT_TRUE(object("Canvas/Upgrade").activeSelf()) << "nor does the back key close it before the result";
  GameObject& icon = object("Canvas/Upgrade/ICon");
  float widest = 0;
  for (int i = 0; i < 90; ++i) {
    // Sampled frame by frame, because the icon swings both ways and a single look could catch it
    // near upright. The absolute value takes the widest tilt of either side, and the tolerance
    // allows for a peak falling between two frames.
    game.frames(1);
    widest = std::max(widest, std::abs(icon.localRotation()));
  }
  EXPECT_NEAR(widest, 10, 0.5f);
  EXPECT_TRUE(upgrade().IsIconRotation);
  game.seconds(1.5f);
  EXPECT_FALSE(upgrade().IsIconRotation) << "eleven swings, then the glow";
  EXPECT_EQ(icon.localRotation(), 0);
  EXPECT_EQ(upgrade().CountRotation, 11);
  EXPECT_TRUE(object("Canvas/Upgrade/Panel").getComponent<Animator>()->enabled());
  game.seconds(2);
  EXPECT_FALSE(object("Canvas/Upgrade/Panel").activeSelf());
  EXPECT_TRUE(messageShown());
  EXPECT_TRUE(upgradeOn());
  // The swing count is cleared with the result, so the next attempt gets its full eleven.
  EXPECT_EQ(upgrade().CountRotation, 0);
}

TEST_F(UpgradeScene, WithoutEnoughCoinsAcceptingSpendsNothingAndSaysSoForASecond) {
  // 299 coins are fewer than the first upgrade costs. The question is still asked, and the
  // shortage only shows after accepting.
  openUpgrade({{"Coins", 299}});
  click("Canvas/Upgrade/1/Upgrade");
  game.frames(30);
  click("Canvas/Message Box/Accept");
  game.frames(kSecondCall);
  EXPECT_TRUE(messageShown());
  EXPECT_EQ(textOf("Text"), "you don't have enough coins");
  EXPECT_FALSE(object("Canvas/Upgrade/Panel").activeSelf());
  EXPECT_TRUE(upgradeOn()) << "the closing box gives the buttons back";
  game.seconds(1);
  EXPECT_FALSE(messageShown());
  EXPECT_EQ(Library::GetCoins(), 299);
  // No star was stored for this fighter, and it reads as 1, the lowest level.
  EXPECT_EQ(Library::StartPlayer("Nova", 0), 1);
}

TEST_F(UpgradeScene, CancelClosesThePanelAtTheSecondCallAndClearAllStarResetsEveryFighter) {
  openUpgrade({{"StarPlayer_Nova", 4}, {"StarPlayer_Zalvo", 3}});
  upgrade().ClearAllStar();
  // The two stored fighters drop from 4 and 3, and the other three, with nothing stored, read 1 as
  // well.
  for (const char* name : {"Nova", "Ravon Black", "Zalvo", "Tembrix", "Azur Zalvo"}) EXPECT_EQ(Library::StartPlayer(name, 0), 1) << name;
  // The label is right without a call to UpdateAll from here, so clearing the stars has to refresh
  // the panel too.
  EXPECT_EQ(textOf("1/Upgrade/Label"), "Upgrade 2 star");
  click("Canvas/Upgrade/1/Cancel");
  game.frames(kFirstCall);
  EXPECT_TRUE(object("Canvas/Upgrade").activeSelf());
  game.frames(kSecondCall - kFirstCall);
  EXPECT_FALSE(object("Canvas/Upgrade").activeSelf());
  EXPECT_TRUE(object("Canvas/Main Menu").getComponent<Buttons>()->IsAction());
}

}  // namespace
}  // namespace wf::test
