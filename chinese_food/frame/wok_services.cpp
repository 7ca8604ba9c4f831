/*
 * Forwards the frame's calls to the one installed WokServices object, held in a file-local
 * pointer, and skips them while none is installed. LeaveGame is the exception: it goes straight to
 * the launcher and needs no installed object.
 */
#include "chinese_food/frame/wok_services.h"

#include "launcher/core/load_launcher_scene.h"

namespace wok {
namespace {
WokServices* installed = nullptr;
}  // namespace

void WokServices::Install(WokServices* services) {
  installed = services;
}

void ShowInterstitial() {
  if (installed) installed->ShowInterstitial();
}

void CallVideo(int num) {
  if (installed) installed->CallVideo(num);
}

void CallShowAds() {
  if (installed) installed->CallShowAds();
}

void CallUIType() {
  if (installed) installed->CallUIType();
}

void EnsureHostBridge() {
  if (installed) installed->EnsureHostBridge();
}

void ClearVideoRewardFlags() {
  if (installed) installed->ClearVideoRewardFlags();
}

std::string PrivacyPolicyLink() {
  return installed ? installed->PrivacyPolicyLink() : std::string();
}

void LeaveGame() {
  launcher::LeaveGameForLauncher(
      {"SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok", "Transition"});
}

}  // namespace wok
