// The desktop ads over the game: the game stands still under them, and their
// buttons close or skip them.
#include <gtest/gtest.h>

#include "engine/platform/Notices.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/PlatformOverlay.h"

namespace wf::test {
namespace {

class Overlay : public ::testing::Test {
 protected:
  void SetUp() override {
    auto ads = std::make_unique<HouseAds>("Wishorb Fighters", "Five fighters, seven orbs.", HouseAds::Timing{0.5, 2, 5});
    // The platform takes ownership of the ads; this plain pointer is good only while the platform
    // lives.
    network = ads.get();
    platform = std::make_unique<Platform>(loadAppSettings(), std::move(ads), std::make_unique<RecordingShare>(),
                                          std::make_unique<RecordingUrlOpener>(), std::make_unique<FixedNoticeSource>(std::nullopt));
    Platform::setCurrent(platform.get());
    world.addSystem(&overlay);
  }
  // The platform is a member and dies after this call, so the global pointer to it must be cleared
  // first.
  void TearDown() override { Platform::setCurrent(nullptr); }
  void seconds(float s) {
    // Adding a half rounds to the nearest frame count: 0.1 s gives 6.5, cut to 6 frames. Without
    // it a product just under a whole number would lose a frame.
    for (int i = 0; i < int(s * 60 + 0.5f); ++i) {
      platform->tick(1.0 / 60);
      world.tick(1.f / 60);
    }
  }
  void pressButton() {
    Rect b = PlatformOverlay::buttonRect(*network->screen(), Screen::width(), Screen::height());
    ASSERT_FALSE(b.empty());
    overlay.press({b.x + b.w / 2, b.y + b.h / 2});
  }
  HouseAds* network;
  std::unique_ptr<Platform> platform;
  // Declared before the world, so it is destroyed after the world that holds its address.
  PlatformOverlay overlay;
  World world;
};

TEST_F(Overlay, AnInterstitialHoldsTheGameUntilClosedAfterItsWait) {
  network->requestInterstitial("unit");
  seconds(1);
  ASSERT_TRUE(network->showInterstitial({}));
  seconds(0.1f);
  EXPECT_TRUE(overlay.blocking());
  // The frames go on ticking at scale 0, which is how the wait for the button can still run out.
  EXPECT_EQ(world.timeScale(), 0);
  EXPECT_TRUE(PlatformOverlay::buttonRect(*network->screen(), 1280, 720).empty());  // not closable yet

  OffscreenRenderer shot(1280, 720);
  overlay.drawPass(world, shot.renderer());
  Color middle = shot.pixel(640, 300);
  // Three channels add up to at most 3, so this asks for less than half brightness on average.
  EXPECT_LT(middle.r + middle.g + middle.b, 1.5f);  // the ad's dark panel covers the game
  if (const char* out = std::getenv("WF_SHOT_DIR")) shot.savePng(std::string(out) + "/house_ad.png");

  seconds(2);
  pressButton();
  seconds(0.1f);
  EXPECT_EQ(network->screen(), nullptr);
  EXPECT_FALSE(overlay.blocking());
  EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(Overlay, SkippingTheVideoPaysNothing) {
  network->requestRewarded("unit");
  seconds(1);
  // Stays empty until the callback runs, which tells a missing call apart from a Skipped one.
  std::optional<RewardResult> result;
  ASSERT_TRUE(network->showRewarded([&](RewardResult r) { result = r; }));
  seconds(1);
  pressButton();
  seconds(0.1f);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, RewardResult::Skipped);
}

TEST_F(Overlay, MessagesShowForAWhile) {
  ScreenMessages::post("Link copied");
  seconds(0.1f);
  OffscreenRenderer shot(1280, 720);
  overlay.drawPass(world, shot.renderer());
  Color band = shot.pixel(640, 720 - 130);
  EXPECT_LT(band.r + band.g + band.b, 0.9f);
  seconds(3);
  OffscreenRenderer later(1280, 720);
  // A white background makes a message still being drawn show up as a darker pixel.
  later.renderer().clear({1, 1, 1, 1});
  overlay.drawPass(world, later.renderer());
  EXPECT_GT(later.pixel(640, 720 - 130).r, 0.9f);
}

}  // namespace
}  // namespace wf::test
