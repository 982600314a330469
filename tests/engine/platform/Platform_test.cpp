/*
 * Checks the services a game gets from its platform: which platform is current, when focus returns
 * after sharing, how long focus hooks last, and sharing through the clipboard. Headless platforms
 * are built from one settings helper, so the ad unit and share text expected below come from
 * there. The current platform, the message queue and SDL's video outlive a single test, so the
 * tests using them clear or restore them.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Notices.h"
#include "engine/platform/ScriptedAds.h"

namespace wf {
namespace {

AppSettings testSettings() {
  AppSettings s;
  s.appName = "Wishorb Fighters";
  s.rewardedAdUnitId = "video-1";
  s.storePageUrl = "https://store.example/wf";
  s.shareText = "Play with me!";
  return s;
}

TEST(Platform, HeadlessSetUntilAnotherIsInstalled) {
  Platform& fallback = Platform::current();
  EXPECT_EQ(fallback.app().appName, "Fixture Fighters") << "the settings among the assets";
  EXPECT_FALSE(fallback.urls().open("file:///etc/passwd"));

  auto mine = Platform::headless(testSettings(), "not-ready", "Trangthai: 1");
  ASSERT_TRUE(mine);
  Platform::setCurrent(mine.get());
  EXPECT_EQ(&Platform::current(), mine.get());
  EXPECT_FALSE(Platform::current().rewarded().isRewardedReady());
  // The cast is unchecked and holds only while a headless platform's ads are a ScriptedAds.
  EXPECT_EQ(static_cast<ScriptedAds&>(mine->ads()).rewardedUnit, "video-1") << "videos requested at start";
  mine->notice().start();
  EXPECT_EQ(mine->notice().takeResult(), "Trangthai: 1");
  // Must come before mine is destroyed at the end of the test, because setCurrent was given only
  // its raw pointer.
  Platform::setCurrent(nullptr);
  EXPECT_EQ(&Platform::current(), &fallback);

  EXPECT_EQ(Platform::headless(testSettings(), "maybe"), nullptr);
}

TEST(Platform, ShareReturnsFocusAtTheNextFrame) {
  auto platform = Platform::headless(testSettings());
  int regained = 0;
  FocusHook hook = platform->lifecycle().onFocusRegained([&] { ++regained; });

  platform->share().shareText(platform->app().appName, platform->app().shareMessage());
  auto& recorded = static_cast<RecordingShare&>(platform->share()).shared;
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].subject, "Wishorb Fighters");
  EXPECT_EQ(recorded[0].text, "Play with me! https://store.example/wf");
  EXPECT_EQ(regained, 0) << "not while the sharing code still runs";
  platform->tick(1.0 / 60);
  EXPECT_EQ(regained, 1);
  platform->tick(1.0 / 60);
  EXPECT_EQ(regained, 1);
}

TEST(AppLifecycle, HooksLastAsLongAsTheirHandles) {
  AppLifecycle life;
  std::vector<std::string> calls;
  FocusHook a = life.onFocusRegained([&] { calls.push_back("a"); });
  // Declared before c so that c's hook can capture it, but registered after c, so it is still
  // waiting its turn when c drops it.
  FocusHook b;
  // A hook that drops another one while the event is being delivered.
  FocusHook c = life.onFocusRegained([&] {
    calls.push_back("c");
    b.reset();
  });
  b = life.onFocusRegained([&] { calls.push_back("b"); });
  life.focusRegained();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));

  calls.clear();
  {
    // The registration moves along with the handle and ends with this block: the first event gives
    // a and c, the second only c.
    FocusHook moved = std::move(a);
    life.focusRegained();
  }
  life.focusRegained();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));

  EXPECT_FALSE(life.quitRequested());
  life.requestQuit();
  EXPECT_TRUE(life.quitRequested());
}

TEST(ClipboardShare, CopiesTheTextAndSaysSo) {
  // SDL picks its video driver during SDL_Init, so this has to be set first; the dummy driver
  // needs no display.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ScreenMessages::clear();
  ClipboardShare share;
  share.shareText("Wishorb Fighters", "Play with me! https://store.example/wf");
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "Play with me! https://store.example/wf");
  // SDL hands over a copy of the text that the caller must free.
  SDL_free(text);
  auto message = ScreenMessages::next();
  ASSERT_TRUE(message);
  EXPECT_NE(message->find("clipboard"), std::string::npos) << *message;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace wf
