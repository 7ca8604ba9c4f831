/*
 * Delivers the pizza game's video reward and keeps its ready flag. VideoRewarded invokes the
 * static event, then asks the game's manager to unlock, and clears rewardPlayer last. An
 * availability request sets videoReady at once, with no wait.
 */
#include "launcher/pizza/ads_manager_crust.h"

#include "launcher/core/ads_router_base_impl.h"

#include "pizza/frame/game_menager_crust.h"

namespace launcher {

using namespace gb;

template class AdsRouterBase<AdsManager_crust>;

GB_DEFINE_CLASS(AdsManager_crust) {
  AdsManager_crust::RegisterMethods(m);
  GB_FIELD(videoReady);
  GB_FIELD(rewardPlayer);
  GB_FIELD(unlockingInProgress);
}

// A game subscribes right before each request, never once for all.
void AdsManager_crust::Start() {
  // Listeners live in a static event and would otherwise carry over from an earlier router to this
  // one.
  videoRewarded->RemoveAll();
}

void AdsManager_crust::IsVideoRewardAvailable() {
  Debug::Log("Is video reward available?");
  Debug::Log("Video reward is available!");
  VideoRewardIsReady();
}
void AdsManager_crust::VideoRewardIsReady() {
  videoReady = true;
}

void AdsManager_crust::VideoRewarded() {
  Debug::Log("REWARDED ");
  unlockingInProgress = false;
  // Listeners run before the unlock below, so they must not rely on the item being unlocked
  // already.
  videoRewarded->Invoke();
  // Without a live manager the unlock is skipped, but the event has still been delivered.
  if (pizza::GameMenager_crust* manager = pizza::GameMenager_crust::instance.get().get())
    manager->unlock();
  rewardPlayer = false;
}

void AdsManager_crust::VideoRewardNotReady() {
  videoReady = false;
}

// Does nothing here, so calling it neither sets rewardPlayer nor delivers a reward.
void AdsManager_crust::HandleShowResult() {}

bool AdsManager_crust::isVideoAvaiable() {
  return true;
}

void AdsManager_crust::HandleOnAdClosed(Object*, const AdEventArgs&) {
  Debug::Log("HandleAdClosed event received");
}
void AdsManager_crust::HandleRewardBasedVideoClosedAdMob(Object*, const AdEventArgs&) {
  Debug::Log("HandleRewardBasedVideoClosed event received");
  unlockingInProgress = false;
  if (!rewardPlayer) VideoRewardCanceled();
}

}  // namespace launcher
