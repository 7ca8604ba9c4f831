#pragma once

#include <string>

// What the game asks of its side of the launcher: the reward router (launcher/pizza installs
// it; until then those calls are skipped, as when the router is missing) and the host bridge on
// the main camera (named messages, no receiver required).
namespace pizza {

class CrustServices {
 public:
  virtual ~CrustServices() = default;
  virtual void ShowInterstitial() = 0;
  virtual std::string PrivacyPolicyLink() = 0;

  // `services` is not owned and must outlive its use; null uninstalls.
  static void Install(CrustServices* services);
};

// `ShowInterstitial` of `AdsManager_crust::Instance()`.
void ShowInterstitial();
// The privacy-policy address held by the router ("" without a router).
std::string PrivacyPolicyLink();
// `CallVideo(num)`, `CallShowAds()`, `CallUIType()` of the bridge on the main camera.
void CallVideo(int num);
void CallShowAds();
void CallUIType();

}  // namespace pizza
