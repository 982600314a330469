#include "engine/platform/Platform.h"

#include "engine/platform/Notices.h"
#include "engine/platform/ScriptedAds.h"
#include "engine/scene/RunState.h"

namespace wf {

namespace {
Platform* installed = nullptr;
// Each run's own until the app installs one, so a run starts with no shares,
// ad state or pending events of the run before.
struct FallbackPlatform {
  std::unique_ptr<Platform> platform;
};
}  // namespace

Platform::Platform(AppSettings settings, std::unique_ptr<AdNetwork> ads, std::unique_ptr<ShareService> share,
                   std::unique_ptr<UrlOpener> urls, std::unique_ptr<NoticeSource> notice)
    : settings_(std::move(settings)),
      ads_(std::move(ads)),
      share_(std::move(share)),
      urls_(std::move(urls)),
      notice_(std::move(notice)) {
  share_->returnFocusTo(&lifecycle_);
  // Videos are the network's own business; the game only asks if one is ready.
  ads_->requestRewarded(settings_.rewardedAdUnitId);
}

std::unique_ptr<Platform> Platform::desktop(AppSettings settings, HouseAds::Timing adTiming) {
  auto ads = std::make_unique<HouseAds>(settings.appName, settings.houseAdText, adTiming);
  auto notice = networkNotice(settings.noticeUrl);
  return std::make_unique<Platform>(std::move(settings), std::move(ads), systemShare(),
                                    std::make_unique<SystemUrlOpener>(), std::move(notice));
}

std::unique_ptr<Platform> Platform::headless(AppSettings settings, std::string_view adsScript,
                                             std::optional<std::string> notice) {
  // "house": the desktop's own ads, to see them in headless screenshots.
  std::unique_ptr<AdNetwork> ads;
  if (adsScript == "house") ads = std::make_unique<HouseAds>(settings.appName, settings.houseAdText);
  else ads = ScriptedAds::byName(adsScript);
  if (!ads) return nullptr;
  return std::make_unique<Platform>(std::move(settings), std::move(ads), std::make_unique<RecordingShare>(),
                                    std::make_unique<RecordingUrlOpener>(),
                                    std::make_unique<FixedNoticeSource>(std::move(notice)));
}

void Platform::tick(double realSeconds) {
  ads_->tick(realSeconds);
  lifecycle_.pump();
}

Platform& Platform::current() {
  if (installed) return *installed;
  std::unique_ptr<Platform>& fallback = runState<FallbackPlatform>().platform;
  if (!fallback) {
    AppSettings::Loaded loaded = AppSettings::load(shippedSettingsPath(), {});
    for (auto& problem : loaded.problems) StartupNotices::report("Settings: " + problem);
    fallback = headless(std::move(loaded.settings));
  }
  return *fallback;
}

void Platform::setCurrent(Platform* platform) { installed = platform; }

}  // namespace wf
