#pragma once

#include "launcher/core/ads_router_base.h"

namespace launcher {

// The pizza game's reward router (request 32): a kept object for the game visit; the reward unlocks
// the pizza item that asked. Its advert-network surface is empty; the host shows every advert.
class AdsManager_crust : public AdsRouterBase<AdsManager_crust> {
  GB_CLASS(AdsManager_crust, AdsRouterBase<AdsManager_crust>)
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
