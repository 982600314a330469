#include "engine/platform/HouseAds.h"

#include <algorithm>


namespace wf {

namespace {
// Time adds up in frame steps; a deadline reached to within rounding counts.
constexpr double kSlack = 1e-6;
}  // namespace

const char* toString(RewardResult result) {
  switch (result) {
    case RewardResult::Finished: return "finished";
    case RewardResult::Skipped: return "skipped";
    case RewardResult::Failed: return "failed";
  }
  return "?";
}

class HouseAds::Screen : public AdScreen {
 public:
  Screen(HouseAds& owner, Kind kind, double length) : owner_(owner), kind_(kind), length_(length) {}

  Kind kind() const override { return kind_; }
  std::string title() const override { return owner_.title_; }
  std::string text() const override {
    return kind_ == Kind::Interstitial ? owner_.text_ : "Watch to the end for your reward";
  }
  double secondsLeft() const override { return std::max(0.0, length_ - elapsed_); }
  bool canClose() const override { return kind_ == Kind::Interstitial && elapsed_ + kSlack >= length_; }
  bool canSkip() const override { return kind_ == Kind::RewardedVideo; }
  void close() override {
    if (!canClose()) return;
    result = std::nullopt;
    owner_.finishScreen();
  }
  void skip() override {
    if (!canSkip()) return;
    result = RewardResult::Skipped;
    owner_.finishScreen();
  }

  // Returns true when the video has run to its end.
  bool advance(double dt) {
    elapsed_ += dt;
    return kind_ == Kind::RewardedVideo && elapsed_ + kSlack >= length_;
  }

  std::function<void()> onClosed;
  std::function<void(RewardResult)> onResult;
  std::optional<RewardResult> result;

 private:
  HouseAds& owner_;
  Kind kind_;
  double length_;
  double elapsed_ = 0;
};

HouseAds::HouseAds(std::string title, std::string text, Timing timing)
    : title_(std::move(title)), text_(std::move(text)), timing_(timing) {}

HouseAds::~HouseAds() = default;

// Every scene's ad component initialises the network; the house network
// needs no id, so there is nothing to do.
void HouseAds::initialize(const std::string&) {}

void HouseAds::load(Slot& slot, const std::string& unit) {
  slot.state = Slot::State::Loading;
  slot.wait = timing_.loadSeconds;
  slot.unit = unit;
}

void HouseAds::requestInterstitial(const std::string& adUnitId) { load(interstitial_, adUnitId); }

bool HouseAds::isInterstitialLoaded() const { return interstitial_.state == Slot::State::Ready; }

bool HouseAds::showInterstitial(std::function<void()> onClosed) {
  if (!isInterstitialLoaded() || screen_) return false;
  interstitial_.state = Slot::State::Empty;
  screen_ = std::make_unique<Screen>(*this, AdScreen::Kind::Interstitial, timing_.interstitialClosableAfter);
  screen_->onClosed = std::move(onClosed);
  return true;
}

void HouseAds::requestRewarded(const std::string& adUnitId) {
  if (rewarded_.state == Slot::State::Empty) load(rewarded_, adUnitId);
  rewarded_.unit = adUnitId;
}

bool HouseAds::isRewardedReady() const { return rewarded_.state == Slot::State::Ready; }

bool HouseAds::showRewarded(std::function<void(RewardResult)> onResult) {
  if (!isRewardedReady() || screen_) return false;
  rewarded_.state = Slot::State::Empty;
  screen_ = std::make_unique<Screen>(*this, AdScreen::Kind::RewardedVideo, timing_.videoSeconds);
  screen_->onResult = std::move(onResult);
  return true;
}

// Takes the ad off screen; its callback waits for the next tick. The screen
// itself lives until then too, as its own close() or skip() may be running.
void HouseAds::finishScreen() {
  retired_ = std::move(screen_);
  Screen* done = retired_.get();
  if (done->kind() == AdScreen::Kind::Interstitial) {
    if (done->onClosed) due_.push_back(std::move(done->onClosed));
  } else {
    if (done->onResult) due_.push_back([cb = std::move(done->onResult), r = *done->result] { cb(r); });
    load(rewarded_, rewarded_.unit);
  }
}

void HouseAds::tick(double realSeconds) {
  retired_.reset();
  for (Slot* slot : {&interstitial_, &rewarded_}) {
    if (slot->state != Slot::State::Loading) continue;
    slot->wait -= realSeconds;
    if (slot->wait <= kSlack) slot->state = Slot::State::Ready;
  }
  if (screen_ && screen_->advance(realSeconds)) {
    screen_->result = RewardResult::Finished;
    finishScreen();
  }
  // Callbacks may show or request the next ad, so they run on a copy.
  std::vector<std::function<void()>> due = std::move(due_);
  due_.clear();
  for (auto& callback : due) callback();
}

AdScreen* HouseAds::screen() { return screen_.get(); }

}  // namespace wf
