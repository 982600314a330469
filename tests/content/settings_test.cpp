// The settings the game ships with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/AppSettings.h"
#include "engine/platform/UrlOpener.h"

namespace wf {
namespace {

using ::testing::HasSubstr;

TEST(ShippedSettings, AreCompleteAndUsable) {
  auto loaded = AppSettings::load(shippedSettingsPath(), {});
  EXPECT_THAT(loaded.problems, ::testing::IsEmpty());
  const AppSettings& s = loaded.settings;
  EXPECT_EQ(s.appName, "Wishorb Fighters");
  EXPECT_FALSE(s.adAppId.empty());
  EXPECT_FALSE(s.interstitialAdUnitId.empty());
  EXPECT_FALSE(s.rewardedAdUnitId.empty());
  EXPECT_TRUE(webAddress(s.storePageUrl)) << s.storePageUrl;
  // Every string contains the empty one, so this match alone would pass with no address at all. It
  // means something only together with the address check above it, which is about the address
  // itself.
  EXPECT_THAT(s.shareMessage(), HasSubstr(s.storePageUrl));
}

}  // namespace
}  // namespace wf
