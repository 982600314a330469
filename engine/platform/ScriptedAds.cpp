/*
 * Acts out a fixed ad script: a successful show call counts itself, queues its callback in due_
 * and returns, and the next tick() runs what is queued. An interstitial has to be requested again
 * after each showing, while videos stay ready as long as the script says so.
 */
#include "engine/platform/ScriptedAds.h"

namespace wf {

namespace {

struct Script {
  const char* name;
  bool interstitialsLoad;
  ScriptedAds::Video video;
};

constexpr Script kScripts[] = {
    {"ready-finished", true, ScriptedAds::Video::Finished},
    {"ready-skipped", true, ScriptedAds::Video::Skipped},
    {"failed", true, ScriptedAds::Video::Failed},
    {"not-ready", false, ScriptedAds::Video::NotReady},
};

}  // namespace

std::unique_ptr<ScriptedAds> ScriptedAds::byName(std::string_view name) {
  for (const Script& s : kScripts)
    if (name == s.name) return std::make_unique<ScriptedAds>(s.interstitialsLoad, s.video);
  return nullptr;
}

std::vector<std::string> ScriptedAds::names() {
  std::vector<std::string> out;
  for (const Script& s : kScripts) out.push_back(s.name);
  return out;
}

void ScriptedAds::requestInterstitial(const std::string& adUnitId) {
  ++interstitialRequests;
  interstitialUnit = adUnitId;
  loaded_ = interstitialsLoad;
}

bool ScriptedAds::showInterstitial(std::function<void()> onClosed) {
  if (!loaded_) return false;
  loaded_ = false;
  ++interstitialsShown;
  if (onClosed) due_.push_back(std::move(onClosed));
  return true;
}

bool ScriptedAds::showRewarded(std::function<void(RewardResult)> onResult) {
  if (!isRewardedReady()) return false;
  ++videosShown;
  // Settled when the video is shown, so changing the script before the next tick does not alter
  // this result.
  RewardResult result = video == Video::Finished  ? RewardResult::Finished
                        : video == Video::Skipped ? RewardResult::Skipped
                                                  : RewardResult::Failed;
  // The result is recorded before the callback runs, so the callback already finds it in the list.
  due_.push_back([this, result, cb = std::move(onResult)] {
    results.push_back(result);
    if (cb) cb(result);
  });
  return true;
}

void ScriptedAds::tick(double) {
  // Emptied into a local first, because a callback may show another ad and so add to due_ during
  // the loop; that one waits for the next tick.
  std::vector<std::function<void()>> due = std::move(due_);
  due_.clear();
  for (auto& callback : due) callback();
}

}  // namespace wf
