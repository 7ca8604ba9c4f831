/*
 * Gives the ad routers their shared behaviour through a base templated on the router class.
 * RegisterMethods fills the router's method table, and Awake names the router's object and keeps
 * it across scene loads. A reward runs from ShowVideoReward, which sets rewardPlayer, straight
 * into Self's VideoRewarded. Cancelling a video, or leaving the application from one, clears
 * unlockingInProgress; the other ad event handlers just log.
 */
#pragma once

// The members of AdsRouterBase. Only a router's own .cpp includes this, then instantiates the
// base for its class: `template class AdsRouterBase<AdsManager_wok>;`.

#include "launcher/core/ads_router_base.h"

namespace launcher {

namespace ads_router_detail {
// The table calls through the router class, so a method of the base is bound as one of Self's.
template <class Self, class C>
void Bind(gb::ClassBuilder<Self>& m, const char* name, void (C::*fn)()) {
  // The address of an inherited method has the declaring class's pointer type, which is why C is
  // deduced apart from Self. The cast from base to derived member pointer gives the type of Self's
  // table.
  m.Method(name, static_cast<void (Self::*)()>(fn));
}
}  // namespace ads_router_detail

template <class Self>
void AdsRouterBase<Self>::RegisterMethods(gb::ClassBuilder<Self>& m) {
  // Naming the methods through Self starts the lookup in the router, so one that it redeclares
  // hides the base's and is the one bound.
  ads_router_detail::Bind(m, "IsVideoRewardAvailable", &Self::IsVideoRewardAvailable);
  ads_router_detail::Bind(m, "VideoRewardIsReady", &Self::VideoRewardIsReady);
  ads_router_detail::Bind(m, "ShowVideoReward", &Self::ShowVideoReward);
  ads_router_detail::Bind(m, "VideoRewarded", &Self::VideoRewarded);
  ads_router_detail::Bind(m, "VideoRewardNotReady", &Self::VideoRewardNotReady);
  ads_router_detail::Bind(m, "VideoRewardCanceled", &Self::VideoRewardCanceled);
  ads_router_detail::Bind(m, "HandleShowResult", &Self::HandleShowResult);
  ads_router_detail::Bind(m, "InitializeAds", &Self::InitializeAds);
  ads_router_detail::Bind(m, "ShowInterstitial", &Self::ShowInterstitial);
  ads_router_detail::Bind(m, "ShowAdMob", &Self::ShowAdMob);
  ads_router_detail::Bind(m, "RequestInterstitial", &Self::RequestInterstitial);
  ads_router_detail::Bind(m, "RequestRewardedVideo", &Self::RequestRewardedVideo);
  ads_router_detail::Bind(m, "AdMobShowVideo", &Self::AdMobShowVideo);
  ads_router_detail::Bind(m, "AdsShowVideo", &Self::AdsShowVideo);
}

template <class Self>
Self* AdsRouterBase<Self>::Instance() {
  // Searches only while the cached reference is empty; a search that finds nothing leaves it
  // empty, so the next call searches again.
  if (!instance.get()) instance = gb::FindObjectOfType<Self>();
  return instance.get().get();
}

template <class Self>
void AdsRouterBase<Self>::Awake() {
  gameObject()->SetName(Self::StaticClass().name());
  DontDestroyOnLoad(gameObject());
}

template <class Self>
void AdsRouterBase<Self>::ShowVideoReward() {
  // Set before the call, so VideoRewarded already sees the flag as true.
  rewardPlayer = true;
  static_cast<Self*>(this)->VideoRewarded();
}

template <class Self>
void AdsRouterBase<Self>::VideoRewardCanceled() {
  unlockingInProgress = false;
}

template <class Self>
void AdsRouterBase<Self>::HandleOnAdLoaded(gb::Object*, const AdEventArgs&) {
  gb::Debug::Log("HandleAdLoaded event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleOnAdOpened(gb::Object*, const AdEventArgs&) {
  gb::Debug::Log("HandleAdOpened event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleOnAdLeavingApplication(gb::Object*, const AdEventArgs&) {
  gb::Debug::Log("HandleAdLeftApplication event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoLoadedAdMob(gb::Object*, const AdEventArgs&) {
  gb::Debug::Log("HandleRewardBasedVideoLoaded event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoOpenedAdMob(gb::Object*, const AdEventArgs&) {
  gb::Debug::Log("HandleRewardBasedVideoOpened event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoStartedAdMob(gb::Object*, const AdEventArgs&) {
  gb::Debug::Log("HandleRewardBasedVideoStarted event received");
}
template <class Self>
void AdsRouterBase<Self>::HandleRewardBasedVideoLeftApplicationAdMob(gb::Object*,
                                                                     const AdEventArgs&) {
  gb::Debug::Log("HandleRewardBasedVideoLeftApplication event received");
  // Leaving the application ends the unlock as VideoRewardCanceled does; rewardPlayer stays as it
  // is.
  unlockingInProgress = false;
}

}  // namespace launcher
