/*
 * Delivers video rewards to the pizza game. ShowVideoReward leads directly into VideoRewarded,
 * which first invokes the subscribers and then tells the pizza game's manager to unlock, all
 * within the same call. The flags and the event are static and so shared by the class, while the
 * object itself is kept across scene loads. The advert callbacks mainly log; two of them also end
 * the unlocking state.
 */
#include "launcher/ads_manager_crust.h"

#include "pizza/frame/game_menager_crust.h"

namespace launcher {

// These strings are how the methods are found by name, so renaming a method means checking whoever
// uses its string.
GB_DEFINE_CLASS(AdsManager_crust) {
  m.Method("IsVideoRewardAvailable", &AdsManager_crust::IsVideoRewardAvailable);
  m.Method("VideoRewardIsReady", &AdsManager_crust::VideoRewardIsReady);
  m.Method("ShowVideoReward", &AdsManager_crust::ShowVideoReward);
  m.Method("VideoRewarded", &AdsManager_crust::VideoRewarded);
  m.Method("VideoRewardNotReady", &AdsManager_crust::VideoRewardNotReady);
  m.Method("VideoRewardCanceled", &AdsManager_crust::VideoRewardCanceled);
  m.Method("HandleShowResult", &AdsManager_crust::HandleShowResult);
  m.Method("InitializeAds", &AdsManager_crust::InitializeAds);
  m.Method("ShowInterstitial", &AdsManager_crust::ShowInterstitial);
  m.Method("ShowAdMob", &AdsManager_crust::ShowAdMob);
  m.Method("RequestInterstitial", &AdsManager_crust::RequestInterstitial);
  m.Method("RequestRewardedVideo", &AdsManager_crust::RequestRewardedVideo);
  m.Method("AdMobShowVideo", &AdsManager_crust::AdMobShowVideo);
  m.Method("AdsShowVideo", &AdsManager_crust::AdsShowVideo);
}

// Returns the cached router, or searches the loaded scenes when there is none. The result can be
// null, so callers have to test it.
AdsManager_crust* AdsManager_crust::Instance() {
  if (!instance.get()) instance = FindObjectOfType<AdsManager_crust>();
  return instance.get().get();
}

// The fixed name lets other code find the object by it, whatever the scene called it.
void AdsManager_crust::Awake() {
  gameObject()->SetName("AdsManager_crust");
  DontDestroyOnLoad(gameObject());
}

// A game subscribes right before each request, never once for all.
void AdsManager_crust::Start() {
  // Subscribers outlive a router because the event is static; clearing it here keeps a new router
  // from rewarding old ones.
  videoRewarded->RemoveAll();
}

void AdsManager_crust::IsVideoRewardAvailable() {
  Debug::Log("Is video reward available?");
  Debug::Log("Video reward is available!");
  VideoRewardIsReady();
}
// Set at once, with no wait. A delivered reward leaves the flag alone, and VideoRewardNotReady
// lowers it.
void AdsManager_crust::VideoRewardIsReady() {
  videoReady = true;
}

void AdsManager_crust::ShowVideoReward() {
  rewardPlayer = true;
  VideoRewarded();
}

void AdsManager_crust::VideoRewarded() {
  Debug::Log("REWARDED ");
  // Cleared before the event and the unlock, so code run by either sees no unlocking in progress.
  unlockingInProgress = false;
  videoRewarded->Invoke();
  // The subscribers have run by now. Without a pizza manager the reward ends with them.
  if (pizza::GameMenager_crust* manager = pizza::GameMenager_crust::instance.get().get())
    manager->unlock();
  // Comes after both deliveries, so they can still read the flag as true when ShowVideoReward
  // started them.
  rewardPlayer = false;
}

void AdsManager_crust::VideoRewardNotReady() {
  videoReady = false;
}

void AdsManager_crust::VideoRewardCanceled() {
  unlockingInProgress = false;
}

// Delivers nothing: in this router the reward comes through ShowVideoReward or a direct call of
// VideoRewarded.
void AdsManager_crust::HandleShowResult() {}

// A constant answer that doesn't depend on videoReady.
bool AdsManager_crust::isVideoAvaiable() {
  return true;
}

void AdsManager_crust::HandleOnAdLoaded(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLoaded event received");
}
void AdsManager_crust::HandleOnAdOpened(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdOpened event received");
}
void AdsManager_crust::HandleOnAdClosed(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdClosed event received");
}
void AdsManager_crust::HandleOnAdLeavingApplication(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLeftApplication event received");
}
void AdsManager_crust::HandleRewardBasedVideoLoadedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLoaded event received");
}
void AdsManager_crust::HandleRewardBasedVideoOpenedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoOpened event received");
}
void AdsManager_crust::HandleRewardBasedVideoStartedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoStarted event received");
}
void AdsManager_crust::HandleRewardBasedVideoClosedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoClosed event received");
  unlockingInProgress = false;
  // After a delivered reward the flag is false again, so this branch runs then too and merely
  // repeats the clearing above.
  if (!rewardPlayer) VideoRewardCanceled();
}
// Leaving the application ends the unlocking state but doesn't touch rewardPlayer or the ready
// flag.
void AdsManager_crust::HandleRewardBasedVideoLeftApplicationAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  unlockingInProgress = false;
}

}  // namespace launcher
