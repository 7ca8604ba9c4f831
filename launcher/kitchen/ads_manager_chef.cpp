/*
 * Delivers the kitchen game's video reward and keeps its ready flag. HandleShowResult sets
 * rewardPlayer and calls VideoRewarded, which invokes the event, schedules the ready flag and then
 * clears rewardPlayer. The event and videoReady are static, so callers can reach them without a
 * router instance.
 */
#include "launcher/kitchen/ads_manager_chef.h"

#include "launcher/core/ads_router_base_impl.h"

#include "kitchen/frame/timer.h"

namespace launcher {

using namespace gb;

template class AdsRouterBase<AdsManager_chef>;

GB_DEFINE_CLASS(AdsManager_chef) {
  AdsManager_chef::RegisterMethods(m);
  GB_FIELD(videoReady);
  GB_FIELD(rewardPlayer);
  GB_FIELD(unlockingInProgress);
}

// A game subscribes right before each request, never once for all.
void AdsManager_chef::Start() {
  // The event is static, so without this a new router would still call listeners added under an
  // earlier one.
  videoRewarded->RemoveAll();
}

void AdsManager_chef::IsVideoRewardAvailable() {
  VideoRewardIsReady();
}
void AdsManager_chef::VideoRewardIsReady() {
  videoReady = true;
}

void AdsManager_chef::VideoRewarded() {
  Debug::Log("REWARDED ");
  unlockingInProgress = false;
  // Listeners run inside this call, after unlockingInProgress is cleared but before rewardPlayer
  // is.
  videoRewarded->Invoke();
  // The wait runs on the router's object, so it outlives the kitchen's scene loads.
  Ref<AdsManager_chef> self(this);
  kitchen::Timer::Schedule(this, 1.0f, [self] {
    if (self) self->VideoRewardIsReady();
  });
  rewardPlayer = false;
}

void AdsManager_chef::VideoRewardNotReady() {
  videoReady = false;
}

void AdsManager_chef::HandleShowResult() {
  rewardPlayer = true;
  VideoRewarded();
}

bool AdsManager_chef::isVideoAvaiable() {
  return true;
}

void AdsManager_chef::HandleOnAdClosed(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdClosed event received");
}
void AdsManager_chef::HandleRewardBasedVideoClosedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoClosed event received");
  unlockingInProgress = false;
  if (!rewardPlayer) VideoRewardCanceled();
}

}  // namespace launcher
