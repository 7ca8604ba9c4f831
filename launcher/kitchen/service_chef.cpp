/*
 * Pays out video rewards by request number and handles leaving the kitchen game, with the active
 * scene's name deciding where the exit leads.
 */
#include "launcher/kitchen/service_chef.h"

#include "launcher/core/bridge_rewards.h"
#include "launcher/core/host_bridge_base_impl.h"
#include "launcher/core/load_launcher_scene.h"
#include "launcher/kitchen/ads_manager_chef.h"

namespace launcher {

using namespace gb;

template class HostBridgeBase<Service_chef>;

GB_DEFINE_CLASS(Service_chef) {
  Service_chef::RegisterMethods(m);
  m.Method("GameExit", &Service_chef::GameExit);
  GB_FIELD(InEditor);
  GB_FIELD(order_num1);
  GB_FIELD(order_num2);
  GB_FIELD(order_num3);
  GB_FIELD(_Coin);
}

void Service_chef::GiveVideoReward(int request) {
  switch (request) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      break;
    case 12:
      // Request 12 is paid through the router; if there is no instance, nothing is given.
      if (AdsManager_chef* router = AdsManager_chef::Instance()) router->ShowVideoReward();
      break;
    default:
      break;
  }
}

void Service_chef::GameExit() {
  std::string scene = SceneManager::GetActiveScene().name;
  if (scene == "HomeScene_chef") {
    // This must come before the scene is left, while this bridge is still in use.
    CallUIType();
    LeaveGameForLauncher({"SoundManager_chef", "AdsManager_chef"});
  } else if (scene == "MainUI" || scene == "MainUI2") {
    // In the launcher's own scenes the exit goes to the host; any other scene name does nothing.
    HostActivity::Call("gameExit");
  }
}

}  // namespace launcher
