#pragma once
// The platform services the game reaches: ads, share, URL opener, the
// makers' notice, the app's life and its settings. The app installs one set
// (desktop or headless) at start; the game reaches it through current().
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Ads.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/HouseAds.h"
#include "engine/platform/NoticeSource.h"
#include "engine/platform/Share.h"
#include "engine/platform/UrlOpener.h"

namespace wf {

class Platform {
 public:
  Platform(AppSettings settings, std::unique_ptr<AdNetwork> ads, std::unique_ptr<ShareService> share,
           std::unique_ptr<UrlOpener> urls, std::unique_ptr<NoticeSource> notice);

  // The desktop set: house ads, clipboard share, the system's URL opener,
  // and the notice read from the settings' address.
  static std::unique_ptr<Platform> desktop(AppSettings settings, HouseAds::Timing adTiming = {});
  // The headless set: scripted ads (see ScriptedAds::byName, or "house" for
  // the desktop's own; null for an
  // unknown name), recorded shares and URLs, and the given notice text.
  static std::unique_ptr<Platform> headless(AppSettings settings, std::string_view adsScript = "ready-finished",
                                            std::optional<std::string> notice = std::nullopt);

  const AppSettings& app() const { return settings_; }
  AppLifecycle& lifecycle() { return lifecycle_; }
  AdNetwork& ads() { return *ads_; }
  InterstitialAds& interstitials() { return *ads_; }
  RewardedAds& rewarded() { return *ads_; }
  ShareService& share() { return *share_; }
  UrlOpener& urls() { return *urls_; }
  NoticeSource& notice() { return *notice_; }
  // Puts `source` in the notice's place (a runner that records or replays it); the one it replaces.
  std::unique_ptr<NoticeSource> replaceNotice(std::unique_ptr<NoticeSource> source) {
    return std::exchange(notice_, std::move(source));
  }

  // Once a frame from the main loop, with real (unscaled) time: delivers ad
  // results and deferred events.
  void tick(double realSeconds);

  // The installed set; until the app installs one, a headless one on the
  // shipped settings, made for each run.
  static Platform& current();
  static void setCurrent(Platform* platform);

 private:
  AppSettings settings_;
  AppLifecycle lifecycle_;
  std::unique_ptr<AdNetwork> ads_;
  std::unique_ptr<ShareService> share_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<NoticeSource> notice_;
};

}  // namespace wf
