#pragma once

#include <string>

namespace gb {
class SceneObject;
}

// The launcher-side services the frame calls: the reward router, the main camera's host bridge
// and the step back to the launcher. Each call is skipped when its service is missing.
namespace wok {

// `AdsManager_wok.Instance.ShowInterstitial()`.
void ShowInterstitial();
// `CallVideo(num)` on the `Service_wok` of the main camera's object.
void CallVideo(int num);
// `CallUIType()` on the `Service_wok` of the main camera's object.
void CallUIType();
// Adds a `Service_wok` to the main camera's object when it has none.
void EnsureHostBridge();
// Clears the router's pending-video flags (`bVideoRewardReady`, `bPlayVideoReward`).
void ClearVideoRewardFlags();
// The privacy-policy address held by the router ("" without a router).
std::string PrivacyPolicyLink();
// The way back to the launcher: the launcher scene is requested and, once its load is under
// way, the game's kept objects ("SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok",
// "Transition") are destroyed.
void LeaveGame();

}  // namespace wok
