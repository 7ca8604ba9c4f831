/*
 * Pays out video rewards by request number and takes the player from the pizza game back to the
 * launcher.
 */
#include "launcher/pizza/service_crust.h"

#include "launcher/core/bridge_rewards.h"
#include "launcher/core/host_bridge_base_impl.h"
#include "launcher/core/load_launcher_scene.h"
#include "launcher/pizza/ads_manager_crust.h"

namespace launcher {

using namespace gb;

template class HostBridgeBase<Service_crust>;

GB_DEFINE_CLASS(Service_crust) {
  Service_crust::RegisterMethods(m);
  m.Method("GameExit", &Service_crust::GameExit);
  GB_FIELD(InEditor);
  GB_FIELD(order_num1);
  GB_FIELD(order_num2);
  GB_FIELD(order_num3);
  GB_FIELD(_Coin);
}

void Service_crust::GiveVideoReward(int request) {
  switch (request) {
    case 1:
      // The result replaces the value in _Coin; it is not added to it here.
      _Coin = BridgeRewards::CoinReward(500);
      break;
    case 32:
      // Request 32 goes through the router and gives nothing when no instance exists.
      if (AdsManager_crust* router = AdsManager_crust::Instance()) router->ShowVideoReward();
      break;
    default:
      break;
  }
}

void Service_crust::GameExit() {
  // Runs in whatever scene is active, before the name test, so it happens even when the exit goes
  // no further.
  CallUIType();
  if (SceneManager::GetActiveScene().name != "MainScene") return;
  LeaveGameForLauncher({"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"});
}

}  // namespace launcher
