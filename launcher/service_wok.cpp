/*
 * Sends the game's requests to the host activity by method name and takes in the answers, which
 * come back as strings. Plain answers are parsed to an int and stored in GlobalValue for other
 * code to read. A rewarded video or rating takes two steps: the call stores an order number, and
 * the matching callback uses that number to choose the reward, then sets it back to 99. The order
 * numbers are the link between call and answer, so they must be stored before the host is called.
 */
#include "launcher/service_wok.h"

#include "launcher/ads_manager_wok.h"
#include "launcher/bridge_rewards.h"
#include "launcher/global_value.h"
#include "launcher/load_launcher_scene.h"

namespace launcher {

// Other classes reach these methods by string: TurnToGame, for one, sends "CallUIType" to the main
// camera object. Renaming a C++ method is harmless as long as its registered name stays.
GB_DEFINE_CLASS(Service_wok) {
  m.Method("CallVideoAppeared", &Service_wok::CallVideoAppeared);
  m.Method("CallCommentAppeared", &Service_wok::CallCommentAppeared);
  m.Method("CallVideo", &Service_wok::CallVideo);
  m.Method("CallComment", &Service_wok::CallComment);
  m.Method("CallShowAds", &Service_wok::CallShowAds);
  m.Method("CallShowToast", &Service_wok::CallShowToast);
  m.Method("CallUIType", &Service_wok::CallUIType);
  m.Method("CallShowPhoneShake", &Service_wok::CallShowPhoneShake);
  m.Method("OpenMoreGame", &Service_wok::OpenMoreGame);
  m.Method("CallInMenu", &Service_wok::CallInMenu);
  m.Method("CallInGame", &Service_wok::CallInGame);
  m.Method("CallGetNoTest_BL", &Service_wok::CallGetNoTest_BL);
  m.Method("CallShowAdsLevel", &Service_wok::CallShowAdsLevel);
  m.Method("OpenInfo", &Service_wok::OpenInfo);
  m.Method("GetValueOfVideoCallback", &Service_wok::GetValueOfVideoCallback);
  m.Method("GetValueOfCommentCallback", &Service_wok::GetValueOfCommentCallback);
  m.Method("GetUIType", &Service_wok::GetUIType);
  m.Method("GetPercentCallback", &Service_wok::GetPercentCallback);
  m.Method("GetShowAdsLevel", &Service_wok::GetShowAdsLevel);
  m.Method("GetVideoCallback", &Service_wok::GetVideoCallback);
  m.Method("GetCmCallback", &Service_wok::GetCmCallback);
  m.Method("GameExit", &Service_wok::GameExit);
}

// The rewards are woken first and in every mode; InEditor holds back only the two button requests.
void Service_wok::Awake() {
  BridgeRewards::Wake();
  if (!InEditor) {
    CallVideoAppeared();
    CallCommentAppeared();
  }
}

void Service_wok::CallVideoAppeared() {
  HostActivity::Call("get_Show_Video_Button");
}
void Service_wok::CallCommentAppeared() {
  HostActivity::Call("get_Show_Cm_Button");
}
// A later call replaces the pending order: after CallVideo(1) and CallVideo(22), one true answer
// gives the reward of 22.
void Service_wok::CallVideo(int num) {
  order_num1 = num;
  HostActivity::Call("show_Inter_Video_Ad", num);
}
void Service_wok::CallComment(int num) {
  order_num2 = num;
  HostActivity::Call("show_Cm_Dialog", num);
}
void Service_wok::CallShowAds() {
  HostActivity::Call("show_Inter_Ad");
}
void Service_wok::CallShowToast(std::string str0) {
  HostActivity::Call("showToast", str0);
}
void Service_wok::CallUIType() {
  HostActivity::Call("get_UI_Type");
}
void Service_wok::CallShowPhoneShake(int a) {
  order_num3 = a;
  HostActivity::Call("show_Phone_Vibrator", a);
}
void Service_wok::OpenMoreGame() {
  HostActivity::Call("QX_MoreGame");
}
void Service_wok::CallInMenu() {
  HostActivity::Call("in_Maps_Screen");
}
void Service_wok::CallInGame() {
  HostActivity::Call("in_Game_Screen");
}
void Service_wok::CallGetNoTest_BL() {
  HostActivity::Call("get_NoTest_BL");
}
void Service_wok::CallShowAdsLevel() {
  HostActivity::Call("get_Show_Ad_Level");
}

// Both lookups are checked, so a scene without the canvas or the panel ignores the call.
void Service_wok::OpenInfo() {
  if (SceneObject* canvas = SceneObject::Find("Canvas"))
    if (SceneObject* info = canvas->FindChild("Information")) info->SetActive(true);
}

void Service_wok::GetValueOfVideoCallback(std::string str) {
  GlobalValue::VideoAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_wok::GetValueOfCommentCallback(std::string str) {
  GlobalValue::CommentAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_wok::GetUIType(std::string str) {
  GlobalValue::UITpyeAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_wok::GetPercentCallback(std::string str) {
  GlobalValue::GetNoTest_BL = BridgeRewards::ParseIntAnswer(str);
}
void Service_wok::GetShowAdsLevel(std::string str) {
  GlobalValue::GetShowAdsLevel = BridgeRewards::ParseIntAnswer(str);
}

// An answer that parses as false returns before the switch, so it gives nothing and the order
// number stays as it was.
void Service_wok::GetVideoCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num1) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      break;
    case 22:
      // The flag is static and is set even when there is no AdsManager_wok instance; only the call
      // on the instance is skipped then.
      AdsManager_wok::bPlayVideoReward = true;
      if (AdsManager_wok* router = AdsManager_wok::Instance()) router->IsVideoRewardAvailable();
      break;
    default:
      break;
  }
  // 99 matches no case, so a second true answer to the same order gives nothing.
  order_num1 = 99;
}

void Service_wok::GetCmCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num2) {
    case 1:
      _Coin = BridgeRewards::CoinReward(5000);
      break;
    case 2:
      BridgeRewards::SetRatedFlag();
      break;
    default:
      break;
  }
  order_num2 = 99;
  // Asks about the rating button again, as Awake does, after any true answer, even one whose order
  // matched no case.
  CallCommentAppeared();
}

// Back works only from the game's home scene and is ignored in any other. GetUIType stores the
// layout whenever it arrives, so nothing waits for it here.
void Service_wok::GameExit() {
  if (SceneManager::GetActiveScene().name != "HomeScene_wok") return;
  CallUIType();
  LeaveGameForLauncher({"SoundManager_wok", "AdsManager_wok", "GlobalVariables_wok", "Transition"});
}

}  // namespace launcher
