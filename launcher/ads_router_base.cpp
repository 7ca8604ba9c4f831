/*
 * Defines the members that the three routers share and instantiates them for each. The template
 * calls down into Self without virtual functions, so a shown video passes from ShowVideoReward
 * here to the router's own VideoRewarded. Statics exist once per instantiation, so a flag set for
 * one game's router leaves the others unchanged.
 */
#include "launcher/ads_router_base.h"

#include "launcher/ads_manager_chef.h"
#include "launcher/ads_manager_crust.h"
#include "launcher/ads_manager_wok.h"

namespace launcher {

namespace {
// The table calls through the router class, so a method of the base is bound as one of Self's.
template <class Self, class C>
void Bind(ClassBuilder<Self>& m, const char* name, void (C::*fn)()) {
  // For an inherited method such as ShowAdMob, &Self::ShowAdMob has the base's member type, so C
  // is deduced as the base. The cast turns it into a pointer to a member of Self.
  m.Method(name, static_cast<void (Self::*)()>(fn));
}
}  // namespace

// Bind accepts only void methods without parameters, which is why the advert event handlers are
// not listed. Names that the base does not declare, such as VideoRewarded, must exist in Self or
// the instantiation fails to compile.
template <class Self>
void AdsRouterBase<Self>::RegisterMethods(ClassBuilder<Self>& m) {
  Bind(m, "IsVideoRewardAvailable", &Self::IsVideoRewardAvailable);
  Bind(m, "VideoRewardIsReady", &Self::VideoRewardIsReady);
  Bind(m, "ShowVideoReward", &Self::ShowVideoReward);
  Bind(m, "VideoRewarded", &Self::VideoRewarded);
  Bind(m, "VideoRewardNotReady", &Self::VideoRewardNotReady);
  Bind(m, "VideoRewardCanceled", &Self::VideoRewardCanceled);
  Bind(m, "HandleShowResult", &Self::HandleShowResult);
  Bind(m, "InitializeAds", &Self::InitializeAds);
  Bind(m, "ShowInterstitial", &Self::ShowInterstitial);
  Bind(m, "ShowAdMob", &Self::ShowAdMob);
  Bind(m, "RequestInterstitial", &Self::RequestInterstitial);
  Bind(m, "RequestRewardedVideo", &Self::RequestRewardedVideo);
  Bind(m, "AdMobShowVideo", &Self::AdMobShowVideo);
  Bind(m, "AdsShowVideo", &Self::AdsShowVideo);
}

template <class Self>
Self* AdsRouterBase<Self>::Instance() {
  // Searching for Self gives each router class its own cached object.
  if (!instance.get()) instance = FindObjectOfType<Self>();
  return instance.get().get();
}

template <class Self>
void AdsRouterBase<Self>::Awake() {
  // Taking the name from the class lets one body serve all three routers.
  gameObject()->SetName(Self::StaticClass().name());
  DontDestroyOnLoad(gameObject());
}

template <class Self>
void AdsRouterBase<Self>::ShowVideoReward() {
  rewardPlayer = true;
  // The base declares no VideoRewarded, so the cast is what reaches it; it is valid because Self
  // derives from this template. rewardPlayer is set first so that the router's method sees it.
  static_cast<Self*>(this)->VideoRewarded();
}

template <class Self>
void AdsRouterBase<Self>::VideoRewardCanceled() {
  unlockingInProgress = false;
}

template <class Self>
void AdsRouterBase<Self>::HandleOnAdLoaded(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLoaded event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleOnAdOpened(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdOpened event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleOnAdLeavingApplication(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdLeftApplication event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoLoadedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLoaded event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoOpenedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoOpened event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoStartedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoStarted event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoLeftApplicationAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  unlockingInProgress = false;
}

// Bodies in a source file cannot be instantiated from elsewhere, so each router needs its own line
// here.
template class AdsRouterBase<AdsManager_wok>;
template class AdsRouterBase<AdsManager_chef>;
template class AdsRouterBase<AdsManager_crust>;

}  // namespace launcher
