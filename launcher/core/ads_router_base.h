#pragma once

#include <string>

#include "engine/engine.h"
#include "launcher/core/ad_event_args.h"

namespace launcher {
using namespace gb;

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
class AdsRouterBase : public Component {
 public:
  std::string privacyPolicyLink;
  std::string adMobAppID = "";
  std::string interstitalAdMobId = "";
  std::string videoAdMobId = "";
  std::string adsGameId;
  std::string adsVideoPlacementId = "rewardedVideo";

  static inline Static<Ref<Self>> instance;
  static inline Static<bool> rewardPlayer{false};
  static inline Static<bool> unlockingInProgress{false};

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

  void HandleOnAdLoaded(Object* sender, const AdEventArgs& args);
  void HandleOnAdOpened(Object* sender, const AdEventArgs& args);
  void HandleOnAdLeavingApplication(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLoadedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpenedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStartedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplicationAdMob(Object* sender, const AdEventArgs& args);

  // The router's whole table: its own methods and the ones above.
  static void RegisterMethods(ClassBuilder<Self>& m);
};

}  // namespace launcher
