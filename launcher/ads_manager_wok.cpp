/*
 * Carries a reward from the host's answer to the watch-video pop-up. VideoRewardIsReady and
 * VideoRewardNotReady are the two outcomes, and both tell the main camera to update its video
 * buttons. While bPlayVideoReward is set, a ready answer runs through ShowVideoReward to
 * VideoRewarded, which finishes the pop-up and clears the request; a failed answer ends it with an
 * error instead. The flags are static, so they are shared by the whole program and not tied to one
 * router object.
 */
#include "launcher/ads_manager_wok.h"

#include "chinese_food/frame/menu_manager_wok.h"
#include "chinese_food/frame/watch_video_pop_up.h"
#include "launcher/service_wok.h"

namespace launcher {

GB_DEFINE_CLASS(AdsManager_wok) {
  m.Method("IsVideoRewardAvailable", &AdsManager_wok::IsVideoRewardAvailable);
  m.Method("VideoRewardIsReady", &AdsManager_wok::VideoRewardIsReady);
  m.Method("ShowVideoReward", &AdsManager_wok::ShowVideoReward);
  m.Method("VideoRewarded", &AdsManager_wok::VideoRewarded);
  m.Method("VideoRewardNotReady", &AdsManager_wok::VideoRewardNotReady);
  m.Method("VideoRewardCanceled", &AdsManager_wok::VideoRewardCanceled);
  m.Method("HandleShowResult", &AdsManager_wok::HandleShowResult);
  m.Method("InitializeAds", &AdsManager_wok::InitializeAds);
  m.Method("ShowInterstitial", &AdsManager_wok::ShowInterstitial);
  m.Method("ShowAdMob", &AdsManager_wok::ShowAdMob);
  m.Method("RequestInterstitial", &AdsManager_wok::RequestInterstitial);
  m.Method("RequestRewardedVideo", &AdsManager_wok::RequestRewardedVideo);
  m.Method("AdMobShowVideo", &AdsManager_wok::AdMobShowVideo);
  m.Method("AdsShowVideo", &AdsManager_wok::AdsShowVideo);
}

AdsManager_wok* AdsManager_wok::Instance() {
  // The scene search runs only while the cache is empty; a failed search leaves it empty, so the
  // next call searches again.
  if (!instance.get()) instance = FindObjectOfType<AdsManager_wok>();
  return instance.get().get();
}

// Service_wok::GameExit lists this exact object name when it leaves the game, so the two strings
// must stay the same.
void AdsManager_wok::Awake() {
  gameObject()->SetName("AdsManager_wok");
  DontDestroyOnLoad(gameObject());
}

// The check for an existing bridge keeps a camera that already carries one from getting a second.
void AdsManager_wok::Start() {
  // The host's answers arrive at the main camera's bridge.
  if (Engine* engine = Engine::current())
    if (SceneObject* camera = engine->mainCameraObject())
      if (!camera->GetComponent<Service_wok>()) camera->AddComponent<Service_wok>();
}

void AdsManager_wok::IsVideoRewardAvailable() {
  VideoRewardIsReady();
}

void AdsManager_wok::VideoRewardIsReady() {
  bVideoRewardReady = true;
  // Delivery comes before the camera message and clears bPlayVideoReward on its way. A second
  // ready answer therefore finds the flag false and only updates the buttons.
  if (bPlayVideoReward) ShowVideoReward();
  Debug::Log("VIDEO IS OK");
  if (Engine* engine = Engine::current())
    if (SceneObject* camera = engine->mainCameraObject())
      camera->SendMessage("SetWatchVideoButtons", SendMessageOptions::DontRequireReceiver);
}

void AdsManager_wok::ShowVideoReward() {
  rewardPlayer = true;
  VideoRewarded();
}

// The pop-up is called while rewardPlayer and bPlayVideoReward still hold their values; they are
// cleared after it returns. Without a pop-up the flags are cleared all the same, so the reward is
// not kept for a later one.
void AdsManager_wok::VideoRewarded() {
  Debug::Log("REWARDED ");
  unlockingInProgress = false;
  if (WatchVideoPopUp* popUp = WatchVideoPopUp::instance.get().get()) popUp->FinishWatchingVideo();
  rewardPlayer = false;
  bPlayVideoReward = false;
}

void AdsManager_wok::VideoRewardNotReady() {
  bVideoRewardReady = false;
  if (Engine* engine = Engine::current())
    if (SceneObject* camera = engine->mainCameraObject())
      camera->SendMessage("SetWatchVideoButtons", SendMessageOptions::DontRequireReceiver);
  Debug::Log("VIDEO IS NOT READY");
  unlockingInProgress = false;
  // Only a waiting request gets the pop-up's error, so the flag must not be cleared before this
  // test. The "Sorry" message below does not depend on it and appears wherever "Canvas" has a
  // MenuManager_wok.
  if (bPlayVideoReward)
    if (WatchVideoPopUp* popUp = WatchVideoPopUp::instance.get().get())
      popUp->FinishWatchingVideoError();
  if (SceneObject* canvas = SceneObject::Find("Canvas"))
    if (auto* menus = canvas->GetComponent<MenuManager_wok>()) {
      menus->ShowPopUpMessageTitleText("Sorry");
      menus->ShowPopUpMessageCustomMessageText(
          "Video is currently unavailable, please try again later");
    }
  bPlayVideoReward = false;
}

void AdsManager_wok::VideoRewardCanceled() {
  unlockingInProgress = false;
}

// Delivers without looking at bPlayVideoReward, so a call here counts as a watched video by
// itself.
void AdsManager_wok::HandleShowResult() {
  rewardPlayer = true;
  VideoRewarded();
}

// The answer is constant and does not depend on bVideoRewardReady.
bool AdsManager_wok::isVideoAvaiable() {
  Debug::Log("isVideoAvailable");
  return true;
}

void AdsManager_wok::HandleOnAdLoaded(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLoaded event received");
}
void AdsManager_wok::HandleOnAdOpened(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdOpened event received");
}
void AdsManager_wok::HandleOnAdLeavingApplication(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLeftApplication event received");
}
void AdsManager_wok::HandleRewardBasedVideoLoadedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLoaded event received");
}
void AdsManager_wok::HandleRewardBasedVideoOpenedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoOpened event received");
}
void AdsManager_wok::HandleRewardBasedVideoStartedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoStarted event received");
}
void AdsManager_wok::HandleRewardBasedVideoClosedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoClosed event received");
}
// Unlike the other advert event handlers here, this one changes state: it ends the unlocking in
// progress.
void AdsManager_wok::HandleRewardBasedVideoLeftApplicationAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  unlockingInProgress = false;
}

}  // namespace launcher
