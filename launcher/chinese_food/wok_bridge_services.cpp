/*
 * Forwards the game frame's service calls to the reward router or to the main camera's bridge.
 * Both are looked up on each call, so nothing is held across scene changes, and calls that find no
 * target do nothing.
 */
#include "launcher/chinese_food/wok_bridge_services.h"

#include "chinese_food/frame/wok_services.h"
#include "engine/engine.h"
#include "launcher/chinese_food/ads_manager_wok.h"
#include "launcher/chinese_food/service_wok.h"

namespace launcher {

using namespace gb;
namespace {

Service_wok* MainCameraBridge() {
  gb::SceneObject* cam = gb::MainCameraObject();
  return cam ? cam->GetComponent<Service_wok>() : nullptr;
}

class BridgeServices : public wok::WokServices {
 public:
  void ShowInterstitial() override {
    // The router's method is empty, so no advert comes from this call.
    if (auto* ads = AdsManager_wok::Instance()) ads->ShowInterstitial();
  }
  void CallVideo(int num) override {
    if (auto* s = MainCameraBridge()) s->CallVideo(num);
  }
  void CallShowAds() override {
    if (auto* s = MainCameraBridge()) s->CallShowAds();
  }
  void CallUIType() override {
    if (auto* s = MainCameraBridge()) s->CallUIType();
  }
  void EnsureHostBridge() override {
    gb::SceneObject* cam = gb::MainCameraObject();
    if (cam && !cam->GetComponent<Service_wok>()) cam->AddComponent<Service_wok>();
  }
  // The flags are static, so this works without a router object.
  void ClearVideoRewardFlags() override {
    AdsManager_wok::bVideoRewardReady = false;
    AdsManager_wok::bPlayVideoReward = false;
  }
  std::string PrivacyPolicyLink() override {
    auto* ads = AdsManager_wok::Instance();
    return ads ? ads->privacyPolicyLink : std::string();
  }
};

}  // namespace

void InstallWokServices() {
  // Static because Install receives its address, which must outlive this function.
  static BridgeServices services;
  wok::WokServices::Install(&services);
}

}  // namespace launcher
