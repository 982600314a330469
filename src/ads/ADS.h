#pragma once
// Ads on the main camera of every scene: interstitials between plays and
// after deaths, and rewarded videos that revive the character in a level or
// pay coins in the menu (at most once a minute).
#include <string>

#include "engine/platform/Ads.h"
#include "engine/scene/Component.h"

namespace wf {

class Controller;
class Shared;
class UIText;

class ADS : public Component {
 public:
  bool ShowInterstitial = true;
  int NumberRevival = 1;
  bool IsMainScene = false;
  int CountRevival = 0;
  bool IsRewardCoins = false;
  bool IsShowing = false;

  Ref<GameObject> Player;
  Ref<Controller> ctl;
  Ref<UIText> InfoADS;
  Ref<Shared> shared;  // its store is refreshed after the coin reward

  void awake() override;
  void start() override;

  void RequestInterstitial();
  // Shows the loaded interstitial and asks for the next; false when none was loaded.
  bool ShowFullScreenAd();
  void PlayRewardVideo();
  void GetCoinsADS();
  // Stores `Time` as the coin video's wait unless it is -1; returns the stored
  // wait, within 0 and a minute.
  static int SetTimeShowADS(int Time);
  void ShowInfoADS(const std::string& info);

  void HandleADResult(RewardResult result);
  void FinishedADS();

 private:
  Routine CountTimeADS();
  Routine CloseInfoADS();
  RoutineHandle countTime_, closeInfoADS_;
};

}  // namespace wf
