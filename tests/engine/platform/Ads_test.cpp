/*
 * Checks two ad sources: one whose outcomes are fixed by a script's name, and one that runs its
 * own timed ad screens. With both, an ad is shown only once it is ready, and its result reaches
 * the callback from a later tick(), not from inside the call that shows or ends it. Time moves
 * only through tick(), so the tests go through seconds of advertising without waiting.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/HouseAds.h"
#include "engine/platform/ScriptedAds.h"

namespace wf {
namespace {

// Advances in frames of 1/60 s, as the main loop does.
void run(AdNetwork& ads, double seconds) {
  // Adding up 1/60 leaves small rounding errors. The slack of 1e-9 stops a sum that lands just
  // under the target from costing one frame more: 1.5 seconds is 90 ticks.
  for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) ads.tick(1.0 / 60);
}

struct ScriptCase {
  const char* name;
  bool interstitialLoads;
  std::optional<RewardResult> video;  // none: no video is ready
};

TEST(ScriptedAds, EachScriptGivesItsOutcome) {
  const ScriptCase cases[] = {
      {"ready-finished", true, RewardResult::Finished},
      {"ready-skipped", true, RewardResult::Skipped},
      {"failed", true, RewardResult::Failed},
      {"not-ready", false, std::nullopt},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ads = ScriptedAds::byName(c.name);
    ASSERT_TRUE(ads);
    ads->requestInterstitial("inter");
    EXPECT_EQ(ads->isInterstitialLoaded(), c.interstitialLoads);
    EXPECT_EQ(ads->showInterstitial({}), c.interstitialLoads);
    EXPECT_FALSE(ads->isInterstitialLoaded()) << "a shown interstitial is used up";
    // The second show has to fail because no new request was made after the first one used up the
    // ad.
    EXPECT_FALSE(ads->showInterstitial({}));

    std::vector<RewardResult> got;
    // No video was requested; with this source the script alone decides whether one is ready.
    EXPECT_EQ(ads->isRewardedReady(), c.video.has_value());
    EXPECT_EQ(ads->showRewarded([&](RewardResult r) { got.push_back(r); }), c.video.has_value());
    EXPECT_TRUE(got.empty()) << "results never arrive inside show";
    ads->tick(1.0 / 60);
    if (c.video) {
      EXPECT_EQ(got, std::vector<RewardResult>{*c.video});
    } else {
      EXPECT_TRUE(got.empty());
    }
    ads->tick(1.0 / 60);
    // The second tick would expose a result that stays queued and is delivered again.
    EXPECT_EQ(got.size(), c.video ? 1u : 0u) << "one result per video";
  }
  // An unknown name gives null instead of falling back to some default script.
  EXPECT_EQ(ScriptedAds::byName("sometimes"), nullptr);
}

class HouseAdsTest : public ::testing::Test {
 protected:
  // As the tests below rely on them: 1.5 seconds to load an ad, 2 before an interstitial may be
  // closed, and 5 for a whole video.
  HouseAds ads{"Wishorb Fighters", "Twenty levels", HouseAds::Timing{1.5, 2.0, 5.0}};
};

TEST_F(HouseAdsTest, InterstitialLoadsThenClosesOnlyAfterTwoSeconds) {
  EXPECT_FALSE(ads.showInterstitial({})) << "nothing requested";
  ads.requestInterstitial("inter");
  run(ads, 1.4);
  EXPECT_FALSE(ads.isInterstitialLoaded());
  EXPECT_FALSE(ads.showInterstitial({}));
  // Together with the 1.4 seconds before, this makes 1.6 and crosses the loading time of 1.5.
  run(ads, 0.2);
  ASSERT_TRUE(ads.isInterstitialLoaded());

  int closed = 0;
  ASSERT_TRUE(ads.showInterstitial([&] { ++closed; }));
  EXPECT_FALSE(ads.isInterstitialLoaded());
  AdScreen* screen = ads.screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->kind(), AdScreen::Kind::Interstitial);
  EXPECT_EQ(screen->title(), "Wishorb Fighters");
  EXPECT_EQ(screen->text(), "Twenty levels");
  EXPECT_FALSE(screen->canSkip());

  run(ads, 1.9);
  EXPECT_FALSE(screen->canClose());
  // The tolerance of 0.02 is a little more than one frame, 1/60 or about 0.017.
  EXPECT_NEAR(screen->secondsLeft(), 0.1, 0.02);
  screen->close();
  EXPECT_EQ(ads.screen(), screen) << "closing is refused before two seconds";
  run(ads, 0.1);
  EXPECT_TRUE(screen->canClose());
  screen->close();
  EXPECT_EQ(ads.screen(), nullptr);
  EXPECT_EQ(closed, 0) << "reported at the next tick";
  // A tick of zero length delivers what is pending without moving any countdown.
  ads.tick(0);
  EXPECT_EQ(closed, 1);
}

TEST_F(HouseAdsTest, NewRequestStartsLoadingAgain) {
  ads.requestInterstitial("inter");
  run(ads, 1.5);
  ASSERT_TRUE(ads.isInterstitialLoaded());
  // Asking again drops the ad that was already loaded, and the full 1.5 seconds start over.
  ads.requestInterstitial("inter");
  EXPECT_FALSE(ads.isInterstitialLoaded());
  run(ads, 1.5);
  EXPECT_TRUE(ads.isInterstitialLoaded());
}

TEST_F(HouseAdsTest, VideoCountsDownAndPaysWhenWatched) {
  ads.requestRewarded("video");
  EXPECT_FALSE(ads.isRewardedReady());
  run(ads, 1.5);
  ASSERT_TRUE(ads.isRewardedReady());

  std::vector<RewardResult> got;
  ASSERT_TRUE(ads.showRewarded([&](RewardResult r) { got.push_back(r); }));
  // The refused call gets a callback that writes to the same list, so the single Finished expected
  // below also shows that a refused show reports nothing.
  EXPECT_FALSE(ads.showRewarded([&](RewardResult r) { got.push_back(r); })) << "one video at a time";
  EXPECT_FALSE(ads.showInterstitial({})) << "nothing over a video";
  AdScreen* screen = ads.screen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->kind(), AdScreen::Kind::RewardedVideo);
  EXPECT_TRUE(screen->canSkip());
  EXPECT_FALSE(screen->canClose());
  EXPECT_DOUBLE_EQ(screen->secondsLeft(), 5.0);
  run(ads, 3.0);
  EXPECT_NEAR(screen->secondsLeft(), 2.0, 0.02);
  EXPECT_TRUE(got.empty());
  // 3 + 2 seconds make up the whole video, which then takes its screen down without a call to
  // close().
  run(ads, 2.0);
  EXPECT_EQ(ads.screen(), nullptr);
  ads.tick(0);
  EXPECT_EQ(got, std::vector<RewardResult>{RewardResult::Finished});

  // The next video loads by itself.
  EXPECT_FALSE(ads.isRewardedReady());
  // No second requestRewarded() is made; the end of one video is enough to start loading the next.
  run(ads, 1.5);
  EXPECT_TRUE(ads.isRewardedReady());
}

TEST_F(HouseAdsTest, SkippedVideoPaysNothing) {
  ads.requestRewarded("video");
  run(ads, 1.5);
  std::vector<RewardResult> got;
  ASSERT_TRUE(ads.showRewarded([&](RewardResult r) { got.push_back(r); }));
  run(ads, 1.0);
  ads.screen()->skip();
  EXPECT_EQ(ads.screen(), nullptr);
  EXPECT_TRUE(got.empty());
  // Only 4 seconds of the video were left, so 6 are enough for a countdown that survived the skip
  // to add a Finished.
  run(ads, 6.0);
  EXPECT_EQ(got, std::vector<RewardResult>{RewardResult::Skipped}) << "skipped, and never finished later";
}

TEST_F(HouseAdsTest, ResultCallbackMayShowTheNextAd) {
  ads.requestInterstitial("inter");
  ads.requestRewarded("video");
  run(ads, 1.5);
  bool shownFromCallback = false;
  // The callback calls back into the network while tick() is still running. The show can succeed
  // only if the video's screen is gone before its result is delivered.
  ASSERT_TRUE(ads.showRewarded([&](RewardResult) { shownFromCallback = ads.showInterstitial({}); }));
  ads.screen()->skip();
  ads.tick(0);
  EXPECT_TRUE(shownFromCallback);
  ASSERT_TRUE(ads.screen());
  EXPECT_EQ(ads.screen()->kind(), AdScreen::Kind::Interstitial);
}

}  // namespace
}  // namespace wf
