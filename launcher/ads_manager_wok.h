#pragma once

#include <string>

#include "engine/engine.h"
#include "launcher/ad_event_args.h"

namespace launcher {
using namespace gb;

// The Chinese-food game's reward router (request 22): a kept object for the game visit that
// hands a watched video back to the scene's watch-video component. Its advert-network surface
// is empty; the host shows every advert.
class AdsManager_wok : public Component {
  GB_CLASS(AdsManager_wok, Component)
 public:
  std::string privacyPolicyLink;
  std::string adMobAppID = "";
  std::string interstitalAdMobId = "";
  std::string videoAdMobId = "";
  std::string adsGameId;
  std::string adsVideoPlacementId = "rewardedVideo";

  static inline Static<Ref<AdsManager_wok>> instance;
  static inline Static<bool> rewardPlayer{false};
  static inline Static<bool> unlockingInProgress{false};
  // A watched video waits to be delivered.
  static inline Static<bool> bPlayVideoReward{false};
  static inline Static<bool> bVideoRewardReady{false};

  // The cached router, else the first one in the loaded scenes (then cached); null without one.
  static AdsManager_wok* Instance();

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
  void HandleOnAdLeavingApplication(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLoadedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoOpenedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoStartedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosedAdMob(Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoLeftApplicationAdMob(Object* sender, const AdEventArgs& args);
};

}  // namespace launcher
