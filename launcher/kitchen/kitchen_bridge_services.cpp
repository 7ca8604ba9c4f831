/*
 * Connects the kitchen game's service interface to AdsManager_chef, where router calls do nothing
 * if no instance exists, while listener changes need only the static event.
 */
#include "launcher/kitchen/kitchen_bridge_services.h"

#include "kitchen/frame/kitchen_services.h"
#include "launcher/kitchen/ads_manager_chef.h"

namespace launcher {

namespace {

class BridgeServices : public kitchen::KitchenServices {
 public:
  void ReplaceVideoRewardListeners(std::function<void()> reward) override {
    // Clearing before adding leaves one listener, so one delivery does not also pay earlier
    // requests.
    AdsManager_chef::videoRewarded->RemoveAll();
    AdsManager_chef::videoRewarded->Add(std::move(reward));
  }
  void IsVideoRewardAvailable() override {
    if (AdsManager_chef* router = AdsManager_chef::Instance()) router->IsVideoRewardAvailable();
  }
  void ShowInterstitial() override {
    if (AdsManager_chef* router = AdsManager_chef::Instance()) router->ShowInterstitial();
  }
};

}  // namespace

void InstallKitchenServices() {
  // Static storage keeps the object alive after this function returns, because Install receives
  // its address.
  static BridgeServices services;
  kitchen::KitchenServices::Install(&services);
}

}  // namespace launcher
