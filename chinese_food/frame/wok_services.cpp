#include "chinese_food/frame/wok_services.h"

#include "engine/engine.h"
#include "launcher/ads_manager_wok.h"
#include "launcher/load_launcher_scene.h"
#include "launcher/service_wok.h"

namespace wok {
namespace {

launcher::Service_wok* MainCameraBridge() {
  auto* e = gb::Engine::current();
  gb::SceneObject* cam = e ? e->mainCameraObject() : nullptr;
  return cam ? cam->GetComponent<launcher::Service_wok>() : nullptr;
}

}  // namespace

void ShowInterstitial() {
  if (auto* ads = launcher::AdsManager_wok::Instance()) ads->ShowInterstitial();
}

void CallVideo(int num) {
  if (auto* s = MainCameraBridge()) s->CallVideo(num);
}

void CallUIType() {
  if (auto* s = MainCameraBridge()) s->CallUIType();
}

void EnsureHostBridge() {
  auto* e = gb::Engine::current();
  gb::SceneObject* cam = e ? e->mainCameraObject() : nullptr;
  if (cam && !cam->GetComponent<launcher::Service_wok>())
    cam->AddComponent<launcher::Service_wok>();
}

void ClearVideoRewardFlags() {
  launcher::AdsManager_wok::bVideoRewardReady = false;
  launcher::AdsManager_wok::bPlayVideoReward = false;
}

std::string PrivacyPolicyLink() {
  auto* ads = launcher::AdsManager_wok::Instance();
  return ads ? ads->privacyPolicyLink : std::string();
}

void LeaveGame() {
  launcher::LeaveGameForLauncher(
      {"SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok", "Transition"});
}

}  // namespace wok
