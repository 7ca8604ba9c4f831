/*
 * Holds the parts of reward delivery that belong to this game; the shared steps come from
 * AdsRouterBase. Service_wok sets bPlayVideoReward and calls IsVideoRewardAvailable, which leads
 * through VideoRewardIsReady and the base's ShowVideoReward back to VideoRewarded here. That
 * method finishes the pop-up and clears the request.
 */
#include "launcher/chinese_food/ads_manager_wok.h"

#include "launcher/core/ads_router_base_impl.h"

#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "launcher/chinese_food/service_wok.h"

namespace launcher {

using namespace gb;

// Emits the base's members for this router; their bodies come from the included
// ads_router_base_impl.h.
template class AdsRouterBase<AdsManager_wok>;

GB_DEFINE_CLASS(AdsManager_wok) {
  AdsManager_wok::RegisterMethods(m);
  GB_FIELD(bPlayVideoReward);
  GB_FIELD(bVideoRewardReady);
  GB_FIELD(rewardPlayer);
  GB_FIELD(unlockingInProgress);
}

void AdsManager_wok::Start() {
  // The host's answers arrive at the main camera's bridge.
  if (SceneObject* camera = MainCameraObject())
    if (!camera->GetComponent<Service_wok>()) camera->AddComponent<Service_wok>();
}

void AdsManager_wok::IsVideoRewardAvailable() {
  VideoRewardIsReady();
}

void AdsManager_wok::VideoRewardIsReady() {
  bVideoRewardReady = true;
  // VideoRewarded has cleared bPlayVideoReward by the time this returns, so one request is
  // delivered once, while bVideoRewardReady stays true.
  if (bPlayVideoReward) ShowVideoReward();
  Debug::Log("VIDEO IS OK");
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage("SetWatchVideoButtons", SendMessageOptions::DontRequireReceiver);
}

void AdsManager_wok::VideoRewarded() {
  Debug::Log("REWARDED ");
  unlockingInProgress = false;
  // The flags are cleared even when there is no pop-up, so the request ends here either way.
  if (wok::WatchVideoPopUp* popUp = wok::WatchVideoPopUp::instance.get().get())
    popUp->FinishWatchingVideo();
  rewardPlayer = false;
  bPlayVideoReward = false;
}

void AdsManager_wok::VideoRewardNotReady() {
  bVideoRewardReady = false;
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage("SetWatchVideoButtons", SendMessageOptions::DontRequireReceiver);
  Debug::Log("VIDEO IS NOT READY");
  unlockingInProgress = false;
  // Must run before bPlayVideoReward is cleared below, or the pop-up would never hear of the
  // failure.
  if (bPlayVideoReward)
    if (wok::WatchVideoPopUp* popUp = wok::WatchVideoPopUp::instance.get().get())
      popUp->FinishWatchingVideoError();
  if (SceneObject* canvas = SceneObject::Find("Canvas"))
    if (auto* menus = canvas->GetComponent<wok::MenuManager_wok>()) {
      menus->ShowPopUpMessageTitleText("Sorry");
      menus->ShowPopUpMessageCustomMessageText(
          "Video is currently unavailable, please try again later");
    }
  bPlayVideoReward = false;
}

// Skips the bPlayVideoReward test that VideoRewardIsReady makes.
void AdsManager_wok::HandleShowResult() {
  rewardPlayer = true;
  VideoRewarded();
}

bool AdsManager_wok::isVideoAvaiable() {
  Debug::Log("isVideoAvailable");
  return true;
}

void AdsManager_wok::HandleRewardBasedVideoClosedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoClosed event received");
}

}  // namespace launcher
