#pragma once

#include <string>

#include "engine/engine.h"
#include "launcher/ad_event_args.h"

namespace launcher {
using namespace gb;

// The kitchen game's reward router (request 12): a kept object for the game visit; the reward is a
// class-wide event that the kitchen game subscribes to right before each request, followed by a
// ready flag one second later. Its advert-network surface is empty; the host shows every advert.
class AdsManager_chef : public Component {
  GB_CLASS(AdsManager_chef, Component)
 public:
  std::string privacyPolicyLink;
  std::string adMobAppID = "";
  std::string interstitalAdMobId = "";
  std::string videoAdMobId = "";
  std::string adsGameId;
  std::string adsVideoPlacementId = "rewardedVideo";

  static inline Static<Ref<AdsManager_chef>> instance;
  static inline Static<bool> rewardPlayer{false};
  static inline Static<bool> unlockingInProgress{false};
  // Made anew (empty) whenever a router of the class starts; invoked on every delivery.
  static inline Static<Event<>> videoRewarded;
  static inline Static<bool> videoReady{false};

  // The cached router, else the first one in the loaded scenes (then cached); null without one.
  static AdsManager_chef* Instance();

  void Awake() override;
  void Start() override;

  void IsVideoRewardAvailable();
  void VideoRewardIsReady();
  void ShowVideoReward();
  void VideoRewarded();
  void VideoRewardNotReady();
  void VideoRewardCanceled();
  void HandleShowResult();
  bool isVideoAvaiable();
  void InitializeAds() {}
  void ShowInterstitial() {}
  void ShowAdMob() {}
  void RequestInterstitial() {}
  void RequestRewardedVideo() {}
  void AdMobShowVideo() {}
  void AdsShowVideo() {}

  void HandleOnAdLoaded(Object* sender, const AdEventArgs& args);
  void HandleOnAdOpened(Object* sender, const AdEventArgs& args);
  void HandleOnAdClosed(Object* sender, const AdEventArgs& args);
  void HandleOnAdLeavingApplication(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLoadedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpenedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStartedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplicationAdMob(Object* sender, const AdEventArgs& args);
};

}  // namespace launcher
