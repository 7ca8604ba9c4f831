#pragma once

#include "launcher/core/ads_router_base.h"

namespace launcher {

// The kitchen game's reward router (request 12): a kept object for the game visit; the reward is a
// class-wide event that the kitchen game subscribes to right before each request, followed by a
// ready flag one second later. Its advert-network surface is empty; the host shows every advert.
class AdsManager_chef : public AdsRouterBase<AdsManager_chef> {
  GB_CLASS(AdsManager_chef, AdsRouterBase<AdsManager_chef>)
 public:
  // Made anew (empty) whenever a router of the class starts; invoked on every delivery.
  static inline gb::Static<gb::Event<>> videoRewarded;
  static inline gb::Static<bool> videoReady{false};

  void Start() override;

  void IsVideoRewardAvailable();
  void VideoRewardIsReady();
  void VideoRewarded();
  void VideoRewardNotReady();
  void HandleShowResult();
  bool isVideoAvaiable();

  void HandleOnAdClosed(gb::Object* sender, const AdEventArgs& args);
  void HandleRewardBasedVideoClosedAdMob(gb::Object* sender, const AdEventArgs& args);
};

}  // namespace launcher
