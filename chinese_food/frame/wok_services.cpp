#include "chinese_food/frame/wok_services.h"

#include "engine/engine.h"

namespace wok {
namespace {

// Calls a named method on the first live component of a class, when there is one.
bool CallOn(const char* className, const char* method, const gb::MethodArg& arg = {}) {
  auto* e = gb::Engine::current();
  if (!e) return false;
  gb::Component* c = e->FindComponentByClass(className);
  if (!c) return false;
  return e->InvokeMethod(*c, method, arg);
}

gb::Component* MainCameraBridge() {
  auto* e = gb::Engine::current();
  if (!e) return nullptr;
  gb::SceneObject* cam = e->mainCameraObject();
  return cam ? cam->GetComponent("Service_wok") : nullptr;
}

}  // namespace

void ShowInterstitial() {
  CallOn("AdsManager_wok", "ShowInterstitial");
}

void CallVideo(int num) {
  if (auto* s = MainCameraBridge()) gb::Engine::current()->InvokeMethod(*s, "CallVideo", num);
}

void CallUIType() {
  if (auto* s = MainCameraBridge()) gb::Engine::current()->InvokeMethod(*s, "CallUIType", {});
}

void EnsureHostBridge() {}

void ClearVideoRewardFlags() {}

std::string PrivacyPolicyLink() {
  return "";
}

void LoadLauncherScene() {}

}  // namespace wok
