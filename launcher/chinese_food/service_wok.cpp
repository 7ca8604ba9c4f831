/*
 * Turns the host's numbered video answers into rewards and leaves the game on its back request.
 * Coins are granted here, while request 22 goes on to the reward router.
 */
#include "launcher/chinese_food/service_wok.h"

#include "launcher/chinese_food/ads_manager_wok.h"
#include "launcher/core/bridge_rewards.h"
#include "launcher/core/host_bridge_base_impl.h"
#include "launcher/core/load_launcher_scene.h"

namespace launcher {

using namespace gb;

template class HostBridgeBase<Service_wok>;

GB_DEFINE_CLASS(Service_wok) {
  Service_wok::RegisterMethods(m);
  m.Method("GameExit", &Service_wok::GameExit);
  GB_FIELD(InEditor);
  GB_FIELD(order_num1);
  GB_FIELD(order_num2);
  GB_FIELD(order_num3);
  GB_FIELD(_Coin);
}

void Service_wok::GiveVideoReward(int request) {
  switch (request) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      break;
    case 22:
      // Set before the call because the router delivers only while this is true. Without a router
      // it stays set for a later ready answer.
      AdsManager_wok::bPlayVideoReward = true;
      if (AdsManager_wok* router = AdsManager_wok::Instance()) router->IsVideoRewardAvailable();
      break;
    default:
      break;
  }
}

void Service_wok::GameExit() {
  // A back request in any other scene does nothing.
  if (SceneManager::GetActiveScene().name != "HomeScene_wok") return;
  CallUIType();
  LeaveGameForLauncher({"SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok", "Transition"});
}

}  // namespace launcher
