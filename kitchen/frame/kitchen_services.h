#pragma once

#include <functional>
#include <string>

// What the kitchen game asks of the launcher side. The host bridge `Service_chef` on the main
// camera is reached by named messages (a scene without it does nothing); the reward router
// `AdsManager_chef` through the services the bridge layer (launcher/kitchen/) installs. Until
// they are installed, or while there is no router, the router calls do nothing.
namespace kitchen {

class KitchenServices {
 public:
  virtual ~KitchenServices() = default;
  // Removes every listener of the router's class-wide `videoRewarded` event and adds `reward`.
  virtual void ReplaceVideoRewardListeners(std::function<void()> reward) = 0;
  // `IsVideoRewardAvailable` / `ShowInterstitial` on the router, when there is one.
  virtual void IsVideoRewardAvailable() = 0;
  virtual void ShowInterstitial() = 0;

  // `services` is not owned and must outlive its use; null uninstalls.
  static void Install(KitchenServices* services);
};

// Every kitchen video offer: the offer made last receives the reward.
void ReplaceVideoRewardListeners(std::function<void()> reward);
void IsVideoRewardAvailable();
void ShowInterstitial();

// The bridge on the main camera: a rewarded video (the kitchen always asks for 12), an
// interstitial advert, a host toast, the launcher layout.
void CallVideo(int num);
void CallShowAds();
void CallShowToast(const std::string& text);
void CallUIType();

}  // namespace kitchen
