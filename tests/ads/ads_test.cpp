// Interstitials, rewarded videos and their rewards, the share reward and the
// makers' notice, on scripted ad and notice doubles.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "player/TestLevel.h"
#include "src/ads/ADS.h"
#include "src/ads/Server.h"
#include "src/ads/Shared.h"
#include "src/core/Library.h"
#include "src/player/HealthManager.h"
#include "src/ui/Information.h"
#include "src/ui/Warning.h"
#include "support/GameWorld.h"

namespace wf::test {
namespace {

using Video = ScriptedAds::Video;

// A notice that arrives when the test says so, as a slow server's would.
class LateNotice : public NoticeSource {
 public:
  // Only an idle source moves to Fetching, so a second start is counted in `starts` but cannot
  // throw away a notice that has already arrived or failed.
  void start() override {
    ++starts;
    if (state_ == State::Idle) state_ = State::Fetching;
  }
  State state() const override { return state_; }
  // Hands the text out once. The exchange leaves nullopt behind while the state stays Done, so a
  // later call gets nothing even though the source still reports a finished fetch.
  std::optional<std::string> takeResult() override {
    if (state_ != State::Done) return std::nullopt;
    return std::exchange(text_, std::nullopt);
  }
  // An empty optional stands for a failed read. The text has to be moved in before the state is
  // worked out, because the state is chosen from whether `text_` now holds something.
  void arrive(std::optional<std::string> text) {
    text_ = std::move(text);
    state_ = text_ ? State::Done : State::Failed;
  }
  int starts = 0;

 private:
  State state_ = State::Idle;
  std::optional<std::string> text_;
};

// The menu's ad parts (the message texts are found while shown, empty): the camera's ads, the message text, the share button
// with its store, the message box and the notice.
const char* kMenu = R"({"name": "Main Scene", "objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "ADS", "IsMainScene": true}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Store", "components": [{"type": "UIRect"}, {"type": "Store", "Coins": "/Canvas/Store/Coins"}], "children": [
      {"name": "Coins", "components": [{"type": "UIRect"}, {"type": "UIText"}]}]},
    {"name": "InfoADS", "components": [{"type": "UIRect"}, {"type": "UIText"}]},
    {"name": "Info Plus", "components": [{"type": "UIRect"}, {"type": "UIText"}]},
    {"name": "Shared", "components": [{"type": "UIRect"}, {"type": "Shared", "store": "/Canvas/Store"}]},
    {"name": "Message Box", "active": false, "components": [{"type": "UIRect"},
      {"type": "Warning", "content": "/Canvas/Message Box/Text"}], "children": [
      {"name": "Text", "components": [{"type": "UIRect"}, {"type": "UIText"}]}]},
    {"name": "Notice", "components": [{"type": "Server", "warning": "/Canvas/Message Box"}]}]}]})";

// The fixture keeps plain pointers to doubles that the platform owns, so `ads`, `notice`, `urls`
// and `shares` are good only until the next install(). The game is declared before the platform
// and so is destroyed after it; TearDown has by then cleared the current platform.
class Ads : public ::testing::Test {
 protected:
  void SetUp() override { install(true, Video::Finished); }
  void TearDown() override { Platform::setCurrent(nullptr); }

  // Builds a new platform with fresh doubles, so their counters start at zero again. The game and
  // its stored prefs are kept. Tests that need another ad outcome call this before they load a
  // scene.
  void install(bool interstitialsLoad, Video video) {
    auto network = std::make_unique<ScriptedAds>(interstitialsLoad, video);
    auto notice = std::make_unique<LateNotice>();
    auto urlOpener = std::make_unique<RecordingUrlOpener>();
    auto shareSheet = std::make_unique<RecordingShare>();
    // The plain pointers are taken before the unique_ptrs are moved into the platform; afterwards
    // the local owners are null.
    ads = network.get();
    this->notice = notice.get();
    urls = urlOpener.get();
    shares = shareSheet.get();
    AppSettings settings;
    settings.appName = "Wishorb Fighters";
    settings.storePageUrl = "https://play.example.com/wishorb";
    // The assignment destroys the previous platform, which is still the current one until
    // setCurrent() below names its successor. No scene code may run between the two.
    platform = std::make_unique<Platform>(settings, std::move(network), std::move(shareSheet), std::move(urlOpener),
                                          std::move(notice));
    // The lifecycle belongs to the new platform, so the share double can be tied to it only once
    // that platform exists. Without this no share would lead to a return to the app.
    shares->returnFocusTo(&platform->lifecycle());
    Platform::setCurrent(platform.get());
  }
  // The single frame lets the scene's components begin. After it the menu has asked for one
  // interstitial and started the notice once, which tests below count on. Stored values such as
  // "Coins" or "TimeADS" are therefore set before this call.
  void openMenu() {
    game.load(kMenu);
    game.frames(1);
  }
  ADS& ads_() { return *game.world.findWithTag("MainCamera")->getComponent<ADS>(); }
  // Drops the leading slash, as the world's paths have none: "/Canvas/Shared" is looked up as
  // "Canvas/Shared". A path given without the slash would lose its first letter.
  GameObject& object(const std::string& path) { return *game.world.findByPath(path.substr(1)); }
  std::string text(const std::string& path) { return object(path).getComponent<UIText>()->text; }
  void frames(int n) { game.frames(n); }
  void seconds(float s) { game.seconds(s); }

  GameWorld game;
  std::unique_ptr<Platform> platform;
  ScriptedAds* ads = nullptr;
  LateNotice* notice = nullptr;
  RecordingUrlOpener* urls = nullptr;
  RecordingShare* shares = nullptr;
};

// Follows one wait through three scenes. The first video pays 100 + 400 = 500 and sets the wait to
// 60; a click 20 seconds later is refused with 40 left and plays no video.
TEST_F(Ads, ACoinVideoPaysAndStartsAMinuteThatCountsDownInEveryScene) {
  game.prefs.setInt("Coins", 100);
  openMenu();
  ads_().GetCoinsADS();
  frames(2);
  EXPECT_EQ(Library::GetCoins(), 500);
  EXPECT_EQ(text("/Canvas/Store/Coins"), "500$");
  EXPECT_TRUE(object("/Canvas/InfoADS").activeSelf());
  EXPECT_EQ(text("/Canvas/InfoADS"), "You get 400 coins !");
  // Passing -1 serves here to read the seconds left; the reads in this test leave the countdown as
  // it was.
  EXPECT_EQ(ADS::SetTimeShowADS(-1), 60);

  seconds(20);
  ads_().GetCoinsADS();
  frames(2);
  EXPECT_EQ(text("/Canvas/InfoADS"), "You need to wait 40 seconds to get additional 1 again !");
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(Library::GetCoins(), 500);
  seconds(3);
  EXPECT_FALSE(object("/Canvas/InfoADS").activeSelf());

  // A level's own ads count the same wait down, and the menu after it goes on from there.
  game.load(level(false));
  seconds(10);
  // 20 + 3 + 10 seconds have passed, so about 60 - 33 = 27 are left. The tolerance of 1 covers the
  // few single frames run in between.
  EXPECT_NEAR(ADS::SetTimeShowADS(-1), 27, 1);
  openMenu();
  // Longer than the 27 or so seconds left, so this also shows that the countdown stops at 0 and
  // does not go below it.
  seconds(30);
  EXPECT_EQ(ADS::SetTimeShowADS(-1), 0);
  ads_().GetCoinsADS();
  frames(2);
  EXPECT_EQ(ads->videosShown, 2);
  EXPECT_EQ(Library::GetCoins(), 900);
}

TEST_F(Ads, AWaitStoredByAnEarlierRunIsCountedOn) {
  game.prefs.setInt("TimeADS", 5);
  openMenu();
  ads_().GetCoinsADS();
  EXPECT_EQ(text("/Canvas/InfoADS"), "You need to wait 5 seconds to get additional 1 again !");
  // A little more than the stored 5 seconds, so the last second has surely run out when the wait
  // is read.
  seconds(5.1f);
  EXPECT_EQ(ADS::SetTimeShowADS(-1), 0);
}

TEST_F(Ads, ASkippedOrFailedCoinVideoPaysNothingAndStartsNoWait) {
  // Each pass gets a new platform and a freshly loaded menu, and the coins are set back to 100, so
  // the second outcome is judged from the same start as the first.
  for (Video video : {Video::Skipped, Video::Failed}) {
    install(true, video);
    game.prefs.setInt("Coins", 100);
    openMenu();
    ads_().GetCoinsADS();
    frames(2);
    EXPECT_EQ(Library::GetCoins(), 100);
    EXPECT_EQ(ADS::SetTimeShowADS(-1), 0);
    EXPECT_FALSE(ads_().IsShowing) << "the button works again";
    EXPECT_EQ(text("/Canvas/InfoADS"), "");
  }
}

TEST_F(Ads, NoVideoReadyLeavesTheButtonWithoutEffectOrMessage) {
  install(false, Video::NotReady);
  openMenu();
  ads_().GetCoinsADS();
  frames(2);
  EXPECT_EQ(ads->videosShown, 0);
  EXPECT_EQ(text("/Canvas/InfoADS"), "");
  EXPECT_FALSE(ads_().IsShowing);
}

// All three calls come before a frame has run, while the first video is still unanswered. The coin
// video and the revival video block each other, and the refused calls leave no result of their
// own.
TEST_F(Ads, OneVideoAtATime) {
  openMenu();
  ads_().GetCoinsADS();
  ads_().GetCoinsADS();
  ads_().PlayRewardVideo();
  frames(2);
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(ads->results.size(), 1u);
}

TEST_F(Ads, InterstitialsAreShownOnlyWhenLoadedAndEachShowingAsksForTheNext) {
  openMenu();
  EXPECT_EQ(ads->interstitialRequests, 1);
  EXPECT_TRUE(ads_().ShowFullScreenAd());
  EXPECT_EQ(ads->interstitialsShown, 1);
  // One request came from opening the menu and the second from the showing itself, which keeps the
  // next ad on its way.
  EXPECT_EQ(ads->interstitialRequests, 2);

  install(false, Video::Finished);
  openMenu();
  EXPECT_FALSE(ads_().ShowFullScreenAd());
  EXPECT_EQ(ads->interstitialRequests, 1) << "a failed showing requests nothing";

  install(true, Video::Finished);
  // With ShowInterstitial off the scene never asks for an ad, so there is none to show even though
  // this network would have loaded one.
  game.load(R"({"name": "level1", "objects": [{"name": "Main Camera", "tag": "MainCamera",
    "components": [{"type": "Camera"}, {"type": "ADS", "ShowInterstitial": false}]}]})");
  frames(1);
  EXPECT_EQ(ads->interstitialRequests, 0);
  EXPECT_FALSE(ads_().ShowFullScreenAd());
  EXPECT_EQ(ads->interstitialsShown, 0);
}

// The last heart gone, the lose menu's video revives the player until the
// level's revivals are used up; then "Continue" stays hidden.
TEST_F(Ads, RevivalsHideContinueOnceUsedUp) {
  for (int allowed : {1, 2}) {
    SCOPED_TRACE(allowed);
    game.load(level(false));
    ads_().NumberRevival = allowed;
    frames(30);
    // Looked up again for each loaded level, since the next load replaces the objects this pointer
    // leads to.
    GameObject* cont = game.world.findByPath("Information/Lose Menu/Continue");
    for (int death = 1; death <= allowed; ++death) {
      // Putting the hearts back to 1 makes each death the last one, so the lose menu opens every
      // time, and the damage is far above what a fighter can survive.
      Library::run().Myheart = 1;
      game.player().getComponent<HealthManager>()->MinusHealth({.damage = 100000, .showEffect = false});
      seconds(5);
      ASSERT_TRUE(game.world.findByPath("Information/Lose Menu")->activeSelf());
      ASSERT_TRUE(cont->activeSelf()) << "death " << death;
      game.find("Information")->getComponent<Information>()->ShowVideoADS();
      frames(3);
      EXPECT_TRUE(game.player().activeSelf());
      EXPECT_EQ(ads_().CountRevival, death);
      // With two revivals allowed, the button is still there after the first (1 < 2) and hidden
      // after the second (2 < 2 fails). With one allowed it goes at once.
      EXPECT_EQ(cont->activeSelf(), death < allowed);
    }
  }
}

TEST_F(Ads, ASkippedRevivalVideoLeavesThePlayerDead) {
  install(true, Video::Skipped);
  game.load(level(false));
  frames(30);
  GameObject& player = game.player();
  Library::run().Myheart = 1;
  player.getComponent<HealthManager>()->MinusHealth({.damage = 100000, .showEffect = false});
  seconds(5);
  game.find("Information")->getComponent<Information>()->ShowVideoADS();
  frames(3);
  EXPECT_FALSE(player.activeSelf());
  EXPECT_EQ(Library::heart(), 0);
  // A skipped video does not use up a revival, so the player may still try again from the open
  // lose menu.
  EXPECT_EQ(ads_().CountRevival, 0);
  EXPECT_TRUE(game.world.findByPath("Information/Lose Menu")->activeSelf());
}

TEST_F(Ads, OnlyTheFirstSharePaysAndOnlyOnTheReturnToTheApp) {
  game.prefs.setInt("Coins", 10);
  openMenu();
  Shared& share = *object("/Canvas/Shared").getComponent<Shared>();

  platform->lifecycle().focusRegained();
  EXPECT_EQ(Library::GetCoins(), 10) << "a return without a share pays nothing";

  share.Shares();
  ASSERT_EQ(shares->shared.size(), 1u);
  EXPECT_EQ(shares->shared[0].subject, "Wishorb Fighters");
  EXPECT_NE(shares->shared[0].text.find("https://play.example.com/wishorb"), std::string::npos);
  EXPECT_EQ(Library::GetCoins(), 10) << "nothing before the return";
  frames(1);
  // The share double gives the focus back during the frame, and that return pays: 10 + 3000 =
  // 3010.
  EXPECT_EQ(Library::GetCoins(), 3010);
  EXPECT_EQ(text("/Canvas/Store/Coins"), "3010$");
  EXPECT_EQ(text("/Canvas/Info Plus"), "You get 3000 coins !");
  EXPECT_TRUE(object("/Canvas/Info Plus").activeSelf());
  seconds(1.1f);
  EXPECT_FALSE(object("/Canvas/Info Plus").activeSelf());

  share.Shares();
  frames(2);
  // The second share is still sent; only its payment is withheld.
  EXPECT_EQ(shares->shared.size(), 2u);
  EXPECT_EQ(Library::GetCoins(), 3010);
  openMenu();  // stored: a later menu pays nothing either
  object("/Canvas/Shared").getComponent<Shared>()->Shares();
  frames(2);
  EXPECT_EQ(Library::GetCoins(), 3010);
}

// A damaged store's wait reads as one within a minute: never "wait -5 seconds" for ever.
TEST_F(Ads, AStoredWaitOutsideAMinuteIsClamped) {
  struct Case {
    int stored;
    const char* message;
    int videos;
  } cases[] = {{-5, "You get 400 coins !", 1},
               {1000000, "You need to wait 60 seconds to get additional 1 again !", 0}};
  // The stored -5 counts as 0, so the video plays and pays at once. The stored 1000000 is cut to
  // 60, so the click is refused and no video is shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    install(true, Video::Finished);
    game.prefs.setInt("TimeADS", c.stored);
    openMenu();
    ads_().GetCoinsADS();
    frames(2);
    EXPECT_EQ(text("/Canvas/InfoADS"), c.message);
    EXPECT_EQ(ads->videosShown, c.videos);
  }
}

// A line is split at its first colon, so links and messages keep later ones. Spaces after the
// colon and carriage returns are dropped, lines without a colon are skipped, and the first of two
// equal keys wins. A text without "Trangthai" gives an empty map, whatever else it holds.
TEST_F(Ads, NoticeLinesAreReadKeyByKey) {
  struct Case {
    const char* text;
    std::map<std::string, std::string> lines;
  };
  const Case cases[] = {
      {"Trangthai:1\nLink:https://example.com/a?b=c:d\nThongbao:New levels!",
       {{"Trangthai", "1"}, {"Link", "https://example.com/a?b=c:d"}, {"Thongbao", "New levels!"}}},
      {"Trangthai: 1\r\nThongbao: Hi: all\r\n\r\nno colon here\r\n", {{"Trangthai", "1"}, {"Thongbao", "Hi: all"}}},
      {"Thongbao:no status key\nLink:https://example.com", {}},
      {"<html>Server error</html>", {}},
      {"Trangthai:1\nTrangthai:0", {{"Trangthai", "1"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Server::ParseLines(c.text), c.lines) << c.text;
}

TEST_F(Ads, TheNoticeArrivesWhileTheMenuRunsAndAcceptingOpensItsLink) {
  openMenu();
  EXPECT_EQ(notice->starts, 1);
  frames(10);  // the menu runs on while the notice is on its way
  EXPECT_FALSE(object("/Canvas/Message Box").activeSelf());
  notice->arrive("Trangthai:1\nLink:https://example.com/news\nThongbao:Season two is here");
  frames(1);
  GameObject& box = object("/Canvas/Message Box");
  ASSERT_TRUE(box.activeSelf());
  EXPECT_EQ(text("/Canvas/Message Box/Text"), "Season two is here");
  Warning& warning = *box.getComponent<Warning>();
  EXPECT_EQ(warning.command, "Server");
  // Setting IsAccept and closing the page stands in for a click on YES. The link is opened within
  // ClosePage(), as no frame runs before the check.
  warning.IsAccept = true;
  warning.ClosePage();
  EXPECT_EQ(urls->opened, std::vector<std::string>{"https://example.com/news"});
}

TEST_F(Ads, NoNoticeShowsForAStatusWithAZeroABrokenTextOrAFailedRead) {
  // The status "10" holds a 1 but also a 0, and that is enough to hide the notice. The last entry,
  // an empty optional, makes the source report Failed.
  for (std::optional<std::string> text :
       {std::optional<std::string>("Trangthai:10\nLink:https://example.com\nThongbao:hidden"),
        std::optional<std::string>("Trangthai:0\nThongbao:hidden"), std::optional<std::string>("Link:x\nThongbao:y"),
        std::optional<std::string>()}) {
    install(true, Video::Finished);
    openMenu();
    notice->arrive(text);
    frames(2);
    EXPECT_FALSE(object("/Canvas/Message Box").activeSelf()) << text.value_or("(failed)");
  }
}

TEST_F(Ads, OnlyWebLinksOfANoticeAreOpened) {
  openMenu();
  notice->arrive("Trangthai:1\nLink:file:///etc/passwd\nThongbao:Look");
  frames(1);
  Warning& warning = *object("/Canvas/Message Box").getComponent<Warning>();
  warning.IsAccept = true;
  warning.ClosePage();
  EXPECT_TRUE(urls->opened.empty());
}

// A notice that comes while the upgrade question is open waits for the box:
// YES pays for the upgrade, and the notice shows once the box has closed.
TEST_F(Ads, ANoticeWaitsUntilTheMessageBoxIsFree) {
  game.prefs.setInt("Coins", 5000);
  // Loads the real menu scene, because the upgrade page and its buttons are not part of the small
  // kMenu.
  game.world.loadSceneNow(std::string(WF_SOURCE_ASSETS) + "/scenes/Main Scene.json");
  frames(2);
  auto click = [&](const std::string& path) { object(path).getComponent<UIButton>()->click(); };
  click("/Canvas/Main Menu/Upgrade");
  frames(30);
  click("/Canvas/Upgrade/1/Upgrade");
  seconds(3);
  notice->arrive("Trangthai:1\nLink:https://example.com/news\nThongbao:Season two is here");
  frames(2);
  GameObject& box = object("/Canvas/Message Box");
  Warning& warning = *box.getComponent<Warning>();
  EXPECT_EQ(warning.command, "Upgrade") << "the question stays";
  click("/Canvas/Message Box/Accept");
  frames(15);
  EXPECT_LT(Library::GetCoins(), 5000) << "YES paid for the upgrade";
  // The first YES belonged to the upgrade alone; had the notice taken over the box early, that
  // click would have opened its link.
  EXPECT_TRUE(urls->opened.empty());
  frames(2);
  ASSERT_TRUE(box.activeSelf());
  EXPECT_EQ(warning.command, "Server");
  EXPECT_EQ(text("/Canvas/Message Box/Content"), "Season two is here");
  seconds(6);  // the attempt's result
  // The notice used the box while the upgrade attempt was running, and the page's buttons must
  // still come back once the result is in.
  EXPECT_TRUE(object("/Canvas/Upgrade/1/Upgrade").getComponent<UIButton>()->interactable());
  EXPECT_TRUE(object("/Canvas/Upgrade/1/Cancel").getComponent<UIButton>()->interactable());
  click("/Canvas/Message Box/Accept");
  frames(15);
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(urls->opened, std::vector<std::string>{"https://example.com/news"});
}

// Clicks the buttons of the real scene, so their wiring is tested along with the rewards: 0 + 400
// for the video, then 3000 for the share, makes 3400. The running video wait does not hold the
// share back.
TEST_F(Ads, TheMenuScenesShareAndCoinButtonsPay) {
  game.prefs.setInt("Coins", 0);
  game.world.loadSceneNow(std::string(WF_SOURCE_ASSETS) + "/scenes/Main Scene.json");
  frames(2);
  object("/Canvas/Main Menu/Free Coins").getComponent<UIButton>()->click();
  frames(2);
  EXPECT_EQ(Library::GetCoins(), 400);
  EXPECT_EQ(text("/Canvas/InfoADS"), "You get 400 coins !");
  object("/Canvas/Main Menu/Free Coins").getComponent<UIButton>()->click();
  frames(2);
  EXPECT_EQ(text("/Canvas/InfoADS"), "You need to wait 60 seconds to get additional 1 again !");
  object("/Canvas/Main Menu/Shared").getComponent<UIButton>()->click();
  frames(2);
  EXPECT_EQ(Library::GetCoins(), 3400);
  EXPECT_EQ(text("/Canvas/Info Plus"), "You get 3000 coins !");
  EXPECT_EQ(text("/Canvas/Store/Coins"), "3400$");
}

}  // namespace
}  // namespace wf::test
