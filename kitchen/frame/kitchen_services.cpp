/*
 * Carries the game's requests to the launcher by two routes. Router calls go to the installed
 * KitchenServices object, and bridge calls are sent as named messages to the main camera. A
 * request whose receiver is absent is dropped without an error.
 */
#include "kitchen/frame/kitchen_services.h"

#include "engine/engine.h"

namespace kitchen {

using namespace gb;
namespace {

// Returns the pointer by reference, so that Install can assign to it.
KitchenServices*& Installed() {
  static KitchenServices* services = nullptr;
  return services;
}

// The method is found by its text, so a misspelt name compiles and does nothing.
void ToBridge(const char* method, const MethodArg& arg = {}) {
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage(method, arg, SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void KitchenServices::Install(KitchenServices* services) {
  Installed() = services;
}

void ReplaceVideoRewardListeners(std::function<void()> reward) {
  if (KitchenServices* s = Installed()) s->ReplaceVideoRewardListeners(std::move(reward));
}

void IsVideoRewardAvailable() {
  if (KitchenServices* s = Installed()) s->IsVideoRewardAvailable();
}

void ShowInterstitial() {
  if (KitchenServices* s = Installed()) s->ShowInterstitial();
}

void CallVideo(int num) {
  ToBridge("CallVideo", num);
}

void CallShowAds() {
  ToBridge("CallShowAds");
}

void CallShowToast(const std::string& text) {
  ToBridge("CallShowToast", text);
}

void CallUIType() {
  ToBridge("CallUIType");
}

}  // namespace kitchen
