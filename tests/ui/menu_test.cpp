// The menu scene as the player meets it: the real "Main Scene", its panels,
// their animations and the stored progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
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
#include "src/ui/Warning.h"
#include "support/GameWorld.h"

namespace wf::test {

// Stands in for the store and upgrade panels: records what the message box asks of them.
class PanelSpy : public Component {
 public:
  std::vector<std::string> calls;
  void UpdateTotalCoins() { calls.push_back("UpdateTotalCoins"); }
  void StateCharacters() { calls.push_back("StateCharacters"); }
  void OnUpgrade(bool free) { calls.push_back(std::string("OnUpgrade:") + (free ? "true" : "false")); }
  void SetEnabledButtons(bool on) { calls.push_back(std::string("SetEnabledButtons:") + (on ? "true" : "false")); }
};

WF_COMPONENT(PanelSpy) {
  t.method("UpdateTotalCoins", &PanelSpy::UpdateTotalCoins).method("StateCharacters", &PanelSpy::StateCharacters);
  t.method("OnUpgrade", &PanelSpy::OnUpgrade).method("SetEnabledButtons", &PanelSpy::SetEnabledButtons);
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMainScene = std::string(WF_SOURCE_ASSETS) + "/scenes/Main Scene.json";
// The closing animation calls its close method at 0.12 s and at its end,
// 0.24 s: in the 8th and the 15th frame after the press.
constexpr int kFirstCall = 8, kSecondCall = 15;

class MenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    AppSettings settings;
    settings.storePageUrl = "https://play.example.com/wishorb";
    platform = Platform::headless(settings);
    Platform::setCurrent(platform.get());
    Library::run().currentLevel = 20;  // the menu of a build with every level
    // Level scenes stand in for the real ones: only the load is looked at.
    game.dir.write("scenes/level1.json", R"({"name": "level1", "objects": []})");
    game.dir.write("scenes/level13.json", R"({"name": "level13", "objects": []})");
    std::vector<std::string> build{"Main Scene"};
    for (int n = 1; n <= 20; ++n) build.push_back("level" + std::to_string(n));
    game.world.setBuildList(build, game.dir.path() / "scenes");
  }
  void TearDown() override { Platform::setCurrent(nullptr); }

  // Loads the menu with this progress stored.
  void open(std::initializer_list<std::pair<const char*, int>> stored = {}) {
    for (const auto& [key, value] : stored) game.prefs.setInt(key, value);
    game.world.loadSceneNow(kMainScene);
    game.frames(1);
  }
  GameObject& object(const std::string& path) {
    GameObject* o = game.world.findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  void click(const std::string& path) {
    GameObject& o = object(path);
    ASSERT_TRUE(o.activeInHierarchy()) << path << " is not shown";
    o.getComponent<UIButton>()->click();
  }
  GameObject& levelSelect() { return object("Canvas/Level Select"); }
  LevelSelect& select() { return *levelSelect().getComponent<LevelSelect>(); }
  GameObject& box() { return object("Canvas/Message Box"); }
  Warning& warning() { return *box().getComponent<Warning>(); }
  GameObject& credits() { return object("Canvas/Credits"); }
  // Opens the level select and lets its opening animation play.
  void openLevels() {
    click("Canvas/Main Menu/Play");
    game.frames(30);
  }

  // What level button i shows: its picture, whether it is lit, locked, and its label.
  struct Shown {
    std::string picture;
    bool green;
    bool locked;
    std::string label;
  };
  Shown button(int i) {
    GameObject& b = object("Canvas/Level Select/Button" + std::to_string(i));
    auto* image = b.getComponent<UIImage>();
    return {image->sprite.name(), image->color == Color{0xA3 / 255.f, 1, 0x10 / 255.f, 1}, b.child(1)->activeSelf(),
            b.child(0)->getComponent<UIText>()->text};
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
  EXPECT_EQ(first.picture, "menu/LevelLock");
  EXPECT_TRUE(first.green);
  EXPECT_FALSE(first.locked);
  for (int i = 2; i <= 10; ++i) {
    EXPECT_TRUE(button(i).locked) << i;
    EXPECT_FALSE(button(i).green) << i;
  }
  click("Canvas/Level Select/Button2");
  game.frames(30);
  EXPECT_TRUE(levelSelect().activeSelf()) << "a locked level does nothing";
  EXPECT_FALSE(select().IsPlay);
  EXPECT_FALSE(noticeShown());
}

TEST_F(MenuScene, ClearedLevelsShowTheirStarsAndTheNextIsLit) {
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
  open({{"level", 12}});
  openLevels();
  click("Canvas/Level Select/Next");
  EXPECT_EQ(select().CURRENT_PAGE, 2);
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
  EXPECT_EQ(select().level, 13);
  EXPECT_TRUE(select().IsPlay);
  game.frames(30);
  EXPECT_EQ(game.world.activeScene().name, "level13");
}

TEST_F(MenuScene, PageArrowsAndDotsFollowThePage) {
  open();
  openLevels();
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
  game.frames(45);
  click("Canvas/Level Select/Next");
  game.frames(45);
  EXPECT_TRUE(noticeShown()) << "the second press started the second over";
  game.frames(20);
  EXPECT_FALSE(noticeShown());
}

TEST_F(MenuScene, ALevelThisBuildDoesNotHoldShowsTheNoticeInsteadOfLoading) {
  Library::run().currentLevel = 1;
  open({{"level", 2}, {"1", 3}});
  openLevels();
  click("Canvas/Level Select/Button2");
  EXPECT_TRUE(noticeShown());
  EXPECT_FALSE(select().IsPlay);
  game.frames(30);
  EXPECT_TRUE(levelSelect().activeSelf());
}

TEST_F(MenuScene, ChoosingALevelClosesThePanelInTwoCallsAndThenLoadsIt) {
  open();
  openLevels();
  click("Canvas/Level Select/Button1");
  game.frames(kFirstCall - 1);
  EXPECT_EQ(select().Count, 0);
  game.frames(1);
  EXPECT_EQ(select().Count, 1);
  EXPECT_TRUE(levelSelect().activeSelf()) << "the first call only counts";
  EXPECT_FALSE(object("Canvas/Loading").activeSelf());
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
  EXPECT_EQ(select().Count, 0);
  EXPECT_FALSE(object("Canvas/Loading").activeSelf());
  EXPECT_EQ(game.world.activeScene().name, "Main Scene");
  click("Canvas/Main Menu/Play");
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
    menu.OnPlay();
    menu.OnCredit();
    menu.OnExit();
    EXPECT_EQ(levelSelect().activeSelf() + credits().activeSelf() + box().activeSelf(), shown) << opener;
    EXPECT_EQ(shown, 1) << opener;
    for (GameObject* panel : {&levelSelect(), &credits(), &box()}) panel->setActive(false);
  }
}

// The back key, as on a phone: closes the open panel without choosing, else asks to quit.
TEST_F(MenuScene, TheBackKeyClosesTheOpenPanelOrAsksToQuit) {
  open();
  for (const char* opener : {"Canvas/Main Menu/Play", "Canvas/Main Menu/Credits", "Canvas/Main Menu/Exit"}) {
    click(opener);
    game.frames(30);
    game.tap(Key::Escape);
    game.frames(kSecondCall);
    EXPECT_TRUE(object("Canvas/Main Menu").getComponent<Buttons>()->IsAction()) << opener;
  }
  EXPECT_EQ(game.world.activeScene().name, "Main Scene");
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
    Platform::setCurrent(mine.get());
    fresh.world.loadSceneNow(kMainScene);
    GameObject* store = fresh.world.createObject("Store");
    GameObject* upgrade = fresh.world.createObject("Upgrade");
    auto* storeSpy = store->addComponent<PanelSpy>();
    auto* upgradeSpy = upgrade->addComponent<PanelSpy>();
    GameObject* panel = fresh.world.findByPath("Canvas/Message Box");
    auto* w = panel->getComponent<Warning>();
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
    EXPECT_EQ(Library::Getowned(3), c.owned ? 1 : 0);
    fresh.frames(kSecondCall - kFirstCall);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(w->Count, 0);
    EXPECT_FALSE(w->IsAccept);
    EXPECT_EQ(storeSpy->calls, c.storeCalls);
    EXPECT_EQ(upgradeSpy->calls, c.upgradeCalls);
    EXPECT_EQ(static_cast<RecordingUrlOpener&>(mine->urls()).opened, c.opened);
    EXPECT_EQ(mine->lifecycle().quitRequested(), c.quits);
    Platform::setCurrent(platform.get());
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
  Platform::setCurrent(other.get());
  click("Canvas/Main Menu/Rate");
  EXPECT_THAT(static_cast<RecordingUrlOpener&>(other->urls()).opened, IsEmpty());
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

}  // namespace
}  // namespace wf::test
