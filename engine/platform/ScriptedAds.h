#pragma once
// An ad network for tests and headless runs that does what it is told:
// ads are ready at once (or never), and a shown video ends the scripted way
// at the next tick.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Ads.h"

namespace wf {

class ScriptedAds : public AdNetwork {
 public:
  enum class Video { NotReady, Finished, Skipped, Failed };

  ScriptedAds(bool interstitialsLoad, Video video) : interstitialsLoad(interstitialsLoad), video(video) {}

  // "ready-finished", "ready-skipped", "failed" (ready, but showing fails)
  // or "not-ready" (no interstitial loads, no video is ready). Null for any
  // other name.
  static std::unique_ptr<ScriptedAds> byName(std::string_view name);
  static std::vector<std::string> names();

  void initialize(const std::string& appId) override { initializedWith = appId; }
  void requestInterstitial(const std::string& adUnitId) override;
  bool isInterstitialLoaded() const override { return loaded_; }
  bool showInterstitial(std::function<void()> onClosed) override;

  void requestRewarded(const std::string& adUnitId) override { rewardedUnit = adUnitId; }
  bool isRewardedReady() const override { return video != Video::NotReady; }
  bool showRewarded(std::function<void(RewardResult)> onResult) override;

  void tick(double realSeconds) override;

  // The script; may be changed at any time.
  bool interstitialsLoad;
  Video video;

  // What the game did.
  std::string initializedWith;
  std::string interstitialUnit, rewardedUnit;
  int interstitialRequests = 0;
  int interstitialsShown = 0;
  int videosShown = 0;
  std::vector<RewardResult> results;  // delivered so far

 private:
  bool loaded_ = false;
  std::vector<std::function<void()>> due_;
};

}  // namespace wf
