/*
 * Passes the game's requests on by two routes: calls on an installed service object, and named
 * messages to the main camera object. When the object on a route is missing, the request is
 * dropped, and PrivacyPolicyLink returns an empty string.
 */
#include "pizza/frame/crust_services.h"

#include "engine/engine.h"

namespace pizza {
namespace {

CrustServices* installed = nullptr;

void ToBridge(const char* method, const gb::MethodArg& arg = {}) {
  if (gb::SceneObject* camera = gb::MainCameraObject())
    camera->SendMessage(method, arg, gb::SendMessageOptions::DontRequireReceiver);
}

}  // namespace

void CrustServices::Install(CrustServices* services) {
  installed = services;
}

void ShowInterstitial() {
  if (installed) installed->ShowInterstitial();
}

std::string PrivacyPolicyLink() {
  return installed ? installed->PrivacyPolicyLink() : std::string();
}

void CallVideo(int num) {
  ToBridge("CallVideo", num);
}
void CallShowAds() {
  ToBridge("CallShowAds");
}
void CallUIType() {
  ToBridge("CallUIType");
}

}  // namespace pizza
