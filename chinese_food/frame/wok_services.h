#pragma once

#include <string>

// What the frame asks of the launcher side: the game's reward router, the host bridge on the main
// camera and the step back to the launcher. The bridge layer (launcher/chinese_food/) installs
// the router and bridge part; until it does, those calls are skipped, as they are when the
// router or the bridge is missing.
namespace wok {

class WokServices {
 public:
  virtual ~WokServices() = default;
  virtual void ShowInterstitial() = 0;
  virtual void CallVideo(int num) = 0;
  virtual void CallShowAds() = 0;
  virtual void CallUIType() = 0;
  virtual void EnsureHostBridge() = 0;
  virtual void ClearVideoRewardFlags() = 0;
  virtual std::string PrivacyPolicyLink() = 0;

  // `services` is not owned and must outlive its use; null uninstalls.
  static void Install(WokServices* services);
};

// The router's interstitial advert (`ShowInterstitial` of `AdsManager_wok::Instance()`).
void ShowInterstitial();
// `CallVideo(num)` on the `Service_wok` of the main camera's object.
void CallVideo(int num);
// `CallShowAds()` (an interstitial advert) on the `Service_wok` of the main camera's object.
void CallShowAds();
// `CallUIType()` on the `Service_wok` of the main camera's object.
void CallUIType();
// Adds a `Service_wok` to the main camera's object when it has none.
void EnsureHostBridge();
// Clears the router's pending-video flags (`bVideoRewardReady`, `bPlayVideoReward`).
void ClearVideoRewardFlags();
// The privacy-policy address held by the router ("" without a router).
std::string PrivacyPolicyLink();
// The way back to the launcher: the launcher scene is requested and, once its load is under
// way, the game's kept objects ("SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok",
// "Transition") are destroyed.
void LeaveGame();

}  // namespace wok
