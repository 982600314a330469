/*
 * Asks the platform for interstitial and rewarded ads, shows them, and pays for a finished
 * rewarded video with coins or with a heart and a revival. GetCoinsADS sets IsRewardCoins, which
 * later picks the reward in FinishedADS. The wait between coin videos is kept in Library, where
 * CountTimeADS lowers it second by second and SetTimeShowADS reads and writes it.
 */
#include "src/ads/ADS.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/UIText.h"
#include "src/ads/Shared.h"
#include "src/core/Library.h"
#include "src/player/Controller.h"
#include "src/ui/Store.h"

namespace wf {

namespace {
// FinishedADS spells this amount out in its message as well, so the two must change together.
constexpr int kCoinReward = 400;
}  // namespace

void ADS::awake() {
  Platform& platform = Platform::current();
  platform.interstitials().initialize(platform.app().adAppId);
  platform.rewarded().requestRewarded(platform.app().rewardedAdUnitId);
  RequestInterstitial();
  if (IsMainScene) {
    if (GameObject* info = world().find("InfoADS")) InfoADS = info->getComponent<UIText>();
    if (GameObject* share = world().find("Shared")) shared = share->getComponent<Shared>();
  }
}

void ADS::start() {
  Player = world().find("Player");
  if (Player) ctl = Player->getComponent<Controller>();
  countTime_ = startRoutine(CountTimeADS());
}

void ADS::RequestInterstitial() {
  if (!ShowInterstitial) return;
  Platform& platform = Platform::current();
  platform.interstitials().requestInterstitial(platform.app().interstitialAdUnitId);
}

// True only when the platform reports the ad as shown; the next one is then requested at once for
// a later call.
bool ADS::ShowFullScreenAd() {
  InterstitialAds& ads = Platform::current().interstitials();
  if (!ShowInterstitial || !ads.isInterstitialLoaded()) return false;
  if (!ads.showInterstitial()) return false;
  RequestInterstitial();
  return true;
}

// IsShowing is set once showRewarded accepts and cleared by HandleADResult, so a second call in
// between does nothing.
void ADS::PlayRewardVideo() {
  RewardedAds& ads = Platform::current().rewarded();
  if (IsShowing || !ads.isRewardedReady()) return;
  // The result arrives later; this scene may be gone by then.
  Ref<ADS> self(this);
  if (ads.showRewarded([self](RewardResult r) {
        if (ADS* a = self.get()) a->HandleADResult(r);
      }))
    IsShowing = true;
}

void ADS::HandleADResult(RewardResult result) {
  if (result == RewardResult::Finished) FinishedADS();
  IsShowing = false;
}

void ADS::FinishedADS() {
  if (IsRewardCoins) {
    Library::SetCoins(kCoinReward);
    if (shared && shared->store) shared->store->Buy();
    ShowInfoADS("You get 400 coins !");
    SetTimeShowADS(Library::kCoinWait);
    // The old countdown may have ended at 0 or may still run; stopping it first keeps two from
    // lowering the same wait.
    stopRoutine(countTime_);
    countTime_ = startRoutine(CountTimeADS());
    return;
  }
  Library::setHeart(Library::heart() + 1);
  if (GameObject* t = world().find("THeart"))
    if (auto* text = t->getComponent<UIText>()) text->setFormatted("{0:00}", Library::heart());
  AudioListener::setVolume(float(Library::GetSound()));
  if (!Player) Player = world().findByPath("Player");
  GameObject* player = Player.get();
  if (!player)  // the player object is inactive now: find it under its character
    for (GameObject* root : world().roots())
      if (GameObject* p = root->findChild("Player")) player = p;
  if (player) {
    player->setPosition(Library::run().SavePosition);
    player->setActive(true);
    if (!ctl) ctl = player->getComponent<Controller>();
  }
  ++CountRevival;
  // With NumberRevival 3, a CountRevival of 3 or more passes true.
  if (ctl) ctl->PlusRevival(CountRevival >= NumberRevival);
}

void ADS::GetCoinsADS() {
  IsRewardCoins = true;
  int waitSeconds = SetTimeShowADS(-1);
  if (waitSeconds == 0) PlayRewardVideo();
  else ShowInfoADS("You need to wait " + std::to_string(waitSeconds) + " seconds to get additional 1 again !");
}

// A Time of -1 reads without writing; other values are stored first.
int ADS::SetTimeShowADS(int Time) {
  if (Time != -1) Library::SetTimeADS(Time);
  return Library::GetTimeADS();
}

void ADS::ShowInfoADS(const std::string& info) {
  if (!InfoADS) return;
  InfoADS->gameObject().setActive(true);
  InfoADS->text = info;
  // Stops the earlier close, so a new message gets its own full 3 seconds.
  stopRoutine(closeInfoADS_);
  closeInfoADS_ = startRoutine(CloseInfoADS());
}

Routine ADS::CloseInfoADS() {
  co_await wait(3);
  if (InfoADS) InfoADS->gameObject().setActive(false);
}

// The coin video's wait counts down in every scene, and survives restarts.
Routine ADS::CountTimeADS() {
  int left = SetTimeShowADS(-1);
  while (left > 0) {
    co_await wait(1);
    // Reads the stored wait again instead of relying on left, so a value set meanwhile is counted
    // down from there. A wait of 3 stores 2, 1, 0 and ends.
    left = std::max(0, SetTimeShowADS(-1) - 1);
    SetTimeShowADS(left);
  }
}

}  // namespace wf

using wf::ADS;

WF_COMPONENT(ADS) {
  WF_FIELDS(ShowInterstitial, NumberRevival, IsMainScene, CountRevival, IsRewardCoins, IsShowing);
  WF_METHODS(PlayRewardVideo, GetCoinsADS);
}
