#pragma once
// The two ad services the game relies on. Results are always delivered from
// the network's tick(), never from inside the call that showed the ad, so a
// caller can mark "showing" after show() returns and still see the result.
#include <functional>
#include <string>

namespace wf {

enum class RewardResult {
  Finished,  // watched to the end: pays
  Skipped,   // pays nothing
  Failed,    // could not be shown: pays nothing
};

const char* toString(RewardResult result);

class InterstitialAds {
 public:
  virtual ~InterstitialAds() = default;
  virtual void initialize(const std::string& appId) = 0;
  // A new ad for the unit starts loading; one loaded before is dropped.
  virtual void requestInterstitial(const std::string& adUnitId) = 0;
  virtual bool isInterstitialLoaded() const = 0;
  // Puts the loaded ad on screen; false (and nothing happens) when none is
  // loaded. `onClosed` runs once the player has closed it.
  virtual bool showInterstitial(std::function<void()> onClosed = {}) = 0;
};

class RewardedAds {
 public:
  virtual ~RewardedAds() = default;
  // Keeps a video for the unit loading or ready; after each showing the next
  // one loads by itself.
  virtual void requestRewarded(const std::string& adUnitId) = 0;
  virtual bool isRewardedReady() const = 0;
  // Puts the ready video on screen; false (and no result) when none is
  // ready. `onResult` runs exactly once per video shown.
  virtual bool showRewarded(std::function<void(RewardResult)> onResult) = 0;
};

// An ad on screen, as the UI layer draws it.
class AdScreen {
 public:
  enum class Kind { Interstitial, RewardedVideo };
  virtual ~AdScreen() = default;
  virtual Kind kind() const = 0;
  virtual std::string title() const = 0;
  virtual std::string text() const = 0;
  // Interstitial: until it may be closed. Video: until it ends.
  virtual double secondsLeft() const = 0;
  virtual bool canClose() const = 0;
  virtual bool canSkip() const = 0;
  // The player's buttons; ignored while not allowed.
  virtual void close() = 0;
  virtual void skip() = 0;
};

// One ad network serving both kinds, advanced by real time (it keeps
// running while the game is paused).
class AdNetwork : public InterstitialAds, public RewardedAds {
 public:
  virtual void tick(double realSeconds) = 0;
  // The ad to draw over the game, or null.
  virtual AdScreen* screen() { return nullptr; }
};

}  // namespace wf
