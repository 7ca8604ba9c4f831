#pragma once

#include "launcher/core/ads_router_base.h"

namespace launcher {

// The Chinese-food game's reward router (request 22): a kept object for the game visit that
// hands a watched video back to the scene's watch-video component. Its advert-network surface
// is empty; the host shows every advert.
class AdsManager_wok : public AdsRouterBase<AdsManager_wok> {
  GB_CLASS(AdsManager_wok, AdsRouterBase<AdsManager_wok>)
 public:
  // A watched video waits to be delivered.
  static inline gb::Static<bool> bPlayVideoReward{false};
  static inline gb::Static<bool> bVideoRewardReady{false};

  void Start() override;

  void IsVideoRewardAvailable();
  void VideoRewardIsReady();
  void VideoRewarded();
  void VideoRewardNotReady();
  void HandleShowResult();
  bool isVideoAvaiable();

  void HandleRewardBasedVideoClosedAdMob(gb::Object* sender, const AdEventArgs& args);
};

}  // namespace launcher
