/*
 * Delivers video rewards to the kitchen game. A request passes through ShowVideoReward or
 * HandleShowResult into VideoRewarded, which invokes the subscribers at once and raises the ready
 * flag a second later. The flags and the event are static, so they are shared by the whole class
 * and outlast a single router object. The advert callbacks mainly log; two of them also end the
 * unlocking state.
 */
#include "launcher/ads_manager_chef.h"

#include "kitchen/shell/timer.h"

namespace launcher {

GB_DEFINE_CLASS(AdsManager_chef) {
  m.Method("IsVideoRewardAvailable", &AdsManager_chef::IsVideoRewardAvailable);
  m.Method("VideoRewardIsReady", &AdsManager_chef::VideoRewardIsReady);
  m.Method("ShowVideoReward", &AdsManager_chef::ShowVideoReward);
  m.Method("VideoRewarded", &AdsManager_chef::VideoRewarded);
  m.Method("VideoRewardNotReady", &AdsManager_chef::VideoRewardNotReady);
  m.Method("VideoRewardCanceled", &AdsManager_chef::VideoRewardCanceled);
  m.Method("HandleShowResult", &AdsManager_chef::HandleShowResult);
  m.Method("InitializeAds", &AdsManager_chef::InitializeAds);
  m.Method("ShowInterstitial", &AdsManager_chef::ShowInterstitial);
  m.Method("ShowAdMob", &AdsManager_chef::ShowAdMob);
  m.Method("RequestInterstitial", &AdsManager_chef::RequestInterstitial);
  m.Method("RequestRewardedVideo", &AdsManager_chef::RequestRewardedVideo);
  m.Method("AdMobShowVideo", &AdsManager_chef::AdMobShowVideo);
  m.Method("AdsShowVideo", &AdsManager_chef::AdsShowVideo);
}

// The search runs only while nothing is cached. A search that finds nothing leaves the cache
// empty, so the next call looks again.
AdsManager_chef* AdsManager_chef::Instance() {
  if (!instance.get()) instance = FindObjectOfType<AdsManager_chef>();
  return instance.get().get();
}

// MenuManager::BackGame1 lists the object under this name when it leaves for the launcher, so it
// is set here whatever the scene called it.
void AdsManager_chef::Awake() {
  gameObject()->SetName("AdsManager_chef");
  DontDestroyOnLoad(gameObject());
}

// A game subscribes right before each request, never once for all.
void AdsManager_chef::Start() {
  // The event is static, so subscribers from an earlier router would otherwise still be called.
  videoRewarded->RemoveAll();
}

// Nothing is checked: asking is enough to set the ready flag.
void AdsManager_chef::IsVideoRewardAvailable() {
  VideoRewardIsReady();
}
void AdsManager_chef::VideoRewardIsReady() {
  videoReady = true;
}

// No advert is awaited here; the reward is delivered before this call returns.
void AdsManager_chef::ShowVideoReward() {
  rewardPlayer = true;
  VideoRewarded();
}

void AdsManager_chef::VideoRewarded() {
  Debug::Log("REWARDED ");
  // Cleared before the event, so subscribers already see the unlocking as finished.
  unlockingInProgress = false;
  videoRewarded->Invoke();
  // The wait runs on the router's object, so it outlives the kitchen's scene loads.
  Ref<AdsManager_chef> self(this);
  // The callback holds a Ref and tests it, because the router may be gone when the second is over;
  // the flag is then left as it was.
  kitchen::Timer::Schedule(this, 1.0f, [self] {
    if (self) self->VideoRewardIsReady();
  });
  // Reset last, so the flag is still true for the subscribers when the reward came through
  // ShowVideoReward or HandleShowResult.
  rewardPlayer = false;
}

void AdsManager_chef::VideoRewardNotReady() {
  videoReady = false;
}

void AdsManager_chef::VideoRewardCanceled() {
  unlockingInProgress = false;
}

void AdsManager_chef::HandleShowResult() {
  rewardPlayer = true;
  VideoRewarded();
}

// Doesn't look at videoReady, so the two can differ.
bool AdsManager_chef::isVideoAvaiable() {
  return true;
}

void AdsManager_chef::HandleOnAdLoaded(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLoaded event received");
}
void AdsManager_chef::HandleOnAdOpened(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdOpened event received");
}
void AdsManager_chef::HandleOnAdClosed(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdClosed event received");
}
void AdsManager_chef::HandleOnAdLeavingApplication(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLeftApplication event received");
}
void AdsManager_chef::HandleRewardBasedVideoLoadedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLoaded event received");
}
void AdsManager_chef::HandleRewardBasedVideoOpenedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoOpened event received");
}
void AdsManager_chef::HandleRewardBasedVideoStartedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoStarted event received");
}
void AdsManager_chef::HandleRewardBasedVideoClosedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoClosed event received");
  unlockingInProgress = false;
  // VideoRewarded has already reset rewardPlayer, so a close after a delivered reward comes this
  // way as well. That only clears unlockingInProgress a second time.
  if (!rewardPlayer) VideoRewardCanceled();
}
void AdsManager_chef::HandleRewardBasedVideoLeftApplicationAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  unlockingInProgress = false;
}

}  // namespace launcher
