#pragma once

#include <string>

#include "engine/engine.h"
#include "launcher/core/ad_event_args.h"

namespace launcher {

// What the three reward routers have in common: the kept object named after its class, the
// cached instance, the hand-over of a shown video and an empty advert-network surface (the host
// shows every advert). `Self` is the router class, so every router keeps statics of its own; it
// declares IsVideoRewardAvailable, VideoRewardIsReady, VideoRewarded, VideoRewardNotReady and
// HandleShowResult itself.
//
// The engine sees no class in between: a router's method table lists every method itself
// (RegisterMethods), and the table's base stays Component's. The members are defined in
// ads_router_base_impl.h, which each router's .cpp instantiates for itself.
template <class Self>
class AdsRouterBase : public gb::Component {
 public:
  std::string privacyPolicyLink;
  std::string adMobAppID = "";
  std::string interstitalAdMobId = "";
  std::string videoAdMobId = "";
  std::string adsGameId;
  std::string adsVideoPlacementId = "rewardedVideo";

  static inline gb::Static<gb::Ref<Self>> instance;
  static inline gb::Static<bool> rewardPlayer{false};
  static inline gb::Static<bool> unlockingInProgress{false};

  // The cached router, else the first one in the loaded scenes (then cached); null without one.
  static Self* Instance();

  void Awake() override;

  void ShowVideoReward();
  void VideoRewardCanceled();
  void InitializeAds() {}
  void ShowInterstitial() {}
  void ShowAdMob() {}
  void RequestInterstitial() {}
  void RequestRewardedVideo() {}
  void AdMobShowVideo() {}
  void AdsShowVideo() {}

  void HandleOnAdLoaded(gb::Object* sender, const AdEventArgs& args);
  void HandleOnAdOpened(gb::Object* sender, const AdEventArgs& args);
  void HandleOnAdLeavingApplication(gb::Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLoadedAdMob(gb::Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpenedAdMob(gb::Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStartedAdMob(gb::Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplicationAdMob(gb::Object* sender, const AdEventArgs& args);

  // The router's whole table: its own methods and the ones above.
  static void RegisterMethods(gb::ClassBuilder<Self>& m);
};

}  // namespace launcher
