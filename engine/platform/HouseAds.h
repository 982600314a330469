#pragma once
// The desktop build's own ad network: ads for the game itself. Each ad is
// ready a while after it is requested; the interstitial may be closed after
// a few seconds; the video counts down and may be skipped, paying nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Ads.h"

namespace wf {

class HouseAds : public AdNetwork {
 public:
  struct Timing {
    double loadSeconds = 1.5;
    double interstitialClosableAfter = 2.0;
    double videoSeconds = 5.0;
  };

  HouseAds(std::string title, std::string text, Timing timing);
  HouseAds(std::string title, std::string text) : HouseAds(std::move(title), std::move(text), Timing{}) {}
  ~HouseAds() override;

  void initialize(const std::string& appId) override;
  void requestInterstitial(const std::string& adUnitId) override;
  bool isInterstitialLoaded() const override;
  bool showInterstitial(std::function<void()> onClosed) override;

  void requestRewarded(const std::string& adUnitId) override;
  bool isRewardedReady() const override;
  bool showRewarded(std::function<void(RewardResult)> onResult) override;

  void tick(double realSeconds) override;
  AdScreen* screen() override;

 private:
  class Screen;
  struct Slot {
    enum class State { Empty, Loading, Ready } state = State::Empty;
    double wait = 0;
    std::string unit;
  };
  void load(Slot& slot, const std::string& unit);
  void finishScreen();

  std::string title_, text_;
  Timing timing_;
  Slot interstitial_, rewarded_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<Screen> retired_;
  std::vector<std::function<void()>> due_;  // results waiting for the next tick
};

}  // namespace wf
