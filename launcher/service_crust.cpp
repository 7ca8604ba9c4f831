/*
 * Links the pizza game to the host activity: requests go out by method name with
 * HostActivity::Call, and answers come back as strings to the registered methods. Rewards take two
 * steps, since a true or false answer does not say what was asked: CallVideo or CallComment notes
 * the order number in a static field, then the matching callback pays by that number and resets it
 * to 99. Numeric answers end up in GlobalValue, shared with the other games' bridges.
 */
#include "launcher/service_crust.h"

#include "launcher/ads_manager_crust.h"
#include "launcher/bridge_rewards.h"
#include "launcher/global_value.h"
#include "launcher/load_launcher_scene.h"

namespace launcher {

GB_DEFINE_CLASS(Service_crust) {
  m.Method("CallVideoAppeared", &Service_crust::CallVideoAppeared);
  m.Method("CallCommentAppeared", &Service_crust::CallCommentAppeared);
  m.Method("CallVideo", &Service_crust::CallVideo);
  m.Method("CallComment", &Service_crust::CallComment);
  m.Method("CallShowAds", &Service_crust::CallShowAds);
  m.Method("CallShowToast", &Service_crust::CallShowToast);
  m.Method("CallUIType", &Service_crust::CallUIType);
  m.Method("CallShowPhoneShake", &Service_crust::CallShowPhoneShake);
  m.Method("OpenMoreGame", &Service_crust::OpenMoreGame);
  m.Method("CallInMenu", &Service_crust::CallInMenu);
  m.Method("CallInGame", &Service_crust::CallInGame);
  m.Method("CallGetNoTest_BL", &Service_crust::CallGetNoTest_BL);
  m.Method("CallShowAdsLevel", &Service_crust::CallShowAdsLevel);
  m.Method("OpenInfo", &Service_crust::OpenInfo);
  m.Method("GetValueOfVideoCallback", &Service_crust::GetValueOfVideoCallback);
  m.Method("GetValueOfCommentCallback", &Service_crust::GetValueOfCommentCallback);
  m.Method("GetUIType", &Service_crust::GetUIType);
  m.Method("GetPercentCallback", &Service_crust::GetPercentCallback);
  m.Method("GetShowAdsLevel", &Service_crust::GetShowAdsLevel);
  m.Method("GetVideoCallback", &Service_crust::GetVideoCallback);
  m.Method("GetCmCallback", &Service_crust::GetCmCallback);
  m.Method("GameExit", &Service_crust::GameExit);
}

// The requests are skipped when InEditor is set; BridgeRewards::Wake() runs either way.
void Service_crust::Awake() {
  BridgeRewards::Wake();
  if (!InEditor) {
    CallVideoAppeared();
    CallCommentAppeared();
  }
}

void Service_crust::CallVideoAppeared() {
  HostActivity::Call("get_Show_Video_Button");
}
void Service_crust::CallCommentAppeared() {
  HostActivity::Call("get_Show_Cm_Button");
}
void Service_crust::CallVideo(int num) {
  // Noted ahead of the call, so that an answer arriving early still finds it. Only one video can
  // be pending: asking for 32 while 1 waits makes the next "true" count for 32.
  order_num1 = num;
  HostActivity::Call("show_Inter_Video_Ad", num);
}
void Service_crust::CallComment(int num) {
  order_num2 = num;
  HostActivity::Call("show_Cm_Dialog", num);
}
void Service_crust::CallShowAds() {
  HostActivity::Call("show_Inter_Ad");
}
void Service_crust::CallShowToast(std::string str0) {
  HostActivity::Call("showToast", str0);
}
void Service_crust::CallUIType() {
  HostActivity::Call("get_UI_Type");
}
void Service_crust::CallShowPhoneShake(int a) {
  order_num3 = a;
  HostActivity::Call("show_Phone_Vibrator", a);
}
void Service_crust::OpenMoreGame() {
  HostActivity::Call("QX_MoreGame");
}
void Service_crust::CallInMenu() {
  HostActivity::Call("in_Maps_Screen");
}
void Service_crust::CallInGame() {
  HostActivity::Call("in_Game_Screen");
}
void Service_crust::CallGetNoTest_BL() {
  HostActivity::Call("get_NoTest_BL");
}
void Service_crust::CallShowAdsLevel() {
  HostActivity::Call("get_Show_Ad_Level");
}

void Service_crust::OpenInfo() {
  // Silently does nothing in a scene that lacks the "Canvas" object or its "Information" child.
  if (SceneObject* canvas = SceneObject::Find("Canvas"))
    if (SceneObject* info = canvas->FindChild("Information")) info->SetActive(true);
}

void Service_crust::GetValueOfVideoCallback(std::string str) {
  // The parsed number goes to a global value, so it outlives this bridge when the scene changes.
  GlobalValue::VideoAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_crust::GetValueOfCommentCallback(std::string str) {
  GlobalValue::CommentAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_crust::GetUIType(std::string str) {
  GlobalValue::UITpyeAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_crust::GetPercentCallback(std::string str) {
  GlobalValue::GetNoTest_BL = BridgeRewards::ParseIntAnswer(str);
}
void Service_crust::GetShowAdsLevel(std::string str) {
  GlobalValue::GetShowAdsLevel = BridgeRewards::ParseIntAnswer(str);
}

void Service_crust::GetVideoCallback(std::string str) {
  // Anything but a true answer ends here, before the reset, so the order number stays until the
  // next CallVideo overwrites it.
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num1) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      break;
    case 32:
      // Unlike the coins of order 1, this reward is settled by the router; without one the order
      // is still closed.
      if (AdsManager_crust* router = AdsManager_crust::Instance()) router->ShowVideoReward();
      break;
    default:
      break;
  }
  order_num1 = 99;
}

void Service_crust::GetCmCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num2) {
    case 1:
      _Coin = BridgeRewards::CoinReward(5000);
      break;
    // Order 2 pays no coins, it only records the rating.
    case 2:
      BridgeRewards::SetRatedFlag();
      break;
    default:
      break;
  }
  order_num2 = 99;
  CallCommentAppeared();
}

void Service_crust::GameExit() {
  // Sent in each scene, before the check; only "MainScene" goes on to leave the game.
  CallUIType();
  if (SceneManager::GetActiveScene().name != "MainScene") return;
  LeaveGameForLauncher({"SoundManager_crust", "GameMenager_crust", "AdsManager_crust"});
}

}  // namespace launcher
