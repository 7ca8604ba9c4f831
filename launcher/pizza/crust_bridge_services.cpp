/*
 * Connects the pizza game's service interface to AdsManager_crust, looking the router up on each
 * call so that no pointer to it is kept.
 */
#include "launcher/pizza/crust_bridge_services.h"

#include "launcher/pizza/ads_manager_crust.h"
#include "pizza/frame/crust_services.h"

namespace launcher {
namespace {

class BridgeServices : public pizza::CrustServices {
 public:
  void ShowInterstitial() override {
    if (auto* ads = AdsManager_crust::Instance()) ads->ShowInterstitial();
  }
  std::string PrivacyPolicyLink() override {
    auto* ads = AdsManager_crust::Instance();
    // Without a router the caller gets an empty string.
    return ads ? ads->privacyPolicyLink : std::string();
  }
};

}  // namespace

void InstallCrustServices() {
  // Install receives this address, so the object must outlive the call.
  static BridgeServices services;
  pizza::CrustServices::Install(&services);
}

}  // namespace launcher
