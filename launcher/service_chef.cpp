/*
 * Passes the kitchen game's requests to the host activity and receives the host's answers, which
 * arrive as strings through methods called by name. A video or rating request keeps its order
 * number in a static field; the host's answer says only true or false, so the handler looks at
 * that number to choose the reward and then sets it to 99. Number answers are parsed into
 * GlobalValue, which the bridges share. GameExit handles the back request by the active scene.
 */
#include "launcher/service_chef.h"

#include "launcher/ads_manager_chef.h"
#include "launcher/bridge_rewards.h"
#include "launcher/global_value.h"
#include "launcher/load_launcher_scene.h"

namespace launcher {

// These strings are how the host and the scenes' buttons reach the methods, so they must stay as
// the callers spell them.
GB_DEFINE_CLASS(Service_chef) {
  m.Method("CallVideoAppeared", &Service_chef::CallVideoAppeared);
  m.Method("CallCommentAppeared", &Service_chef::CallCommentAppeared);
  m.Method("CallVideo", &Service_chef::CallVideo);
  m.Method("CallComment", &Service_chef::CallComment);
  m.Method("CallShowAds", &Service_chef::CallShowAds);
  m.Method("CallShowToast", &Service_chef::CallShowToast);
  m.Method("CallUIType", &Service_chef::CallUIType);
  m.Method("CallShowPhoneShake", &Service_chef::CallShowPhoneShake);
  m.Method("OpenMoreGame", &Service_chef::OpenMoreGame);
  m.Method("CallInMenu", &Service_chef::CallInMenu);
  m.Method("CallInGame", &Service_chef::CallInGame);
  m.Method("CallGetNoTest_BL", &Service_chef::CallGetNoTest_BL);
  m.Method("CallShowAdsLevel", &Service_chef::CallShowAdsLevel);
  m.Method("OpenInfo", &Service_chef::OpenInfo);
  m.Method("GetValueOfVideoCallback", &Service_chef::GetValueOfVideoCallback);
  m.Method("GetValueOfCommentCallback", &Service_chef::GetValueOfCommentCallback);
  m.Method("GetUIType", &Service_chef::GetUIType);
  m.Method("GetPercentCallback", &Service_chef::GetPercentCallback);
  m.Method("GetShowAdsLevel", &Service_chef::GetShowAdsLevel);
  m.Method("GetVideoCallback", &Service_chef::GetVideoCallback);
  m.Method("GetCmCallback", &Service_chef::GetCmCallback);
  m.Method("GameExit", &Service_chef::GameExit);
}

// Runs for each new bridge, so a scene that brings its own repeats the two requests; InEditor
// suppresses them but not Wake().
void Service_chef::Awake() {
  BridgeRewards::Wake();
  if (!InEditor) {
    CallVideoAppeared();
    CallCommentAppeared();
  }
}

void Service_chef::CallVideoAppeared() {
  HostActivity::Call("get_Show_Video_Button");
}
void Service_chef::CallCommentAppeared() {
  HostActivity::Call("get_Show_Cm_Button");
}
void Service_chef::CallVideo(int num) {
  // Stored before the call, so the answer finds its order however soon it comes. Being static, it
  // also survives a change of scene and bridge; a second request replaces it.
  order_num1 = num;
  HostActivity::Call("show_Inter_Video_Ad", num);
}
void Service_chef::CallComment(int num) {
  order_num2 = num;
  HostActivity::Call("show_Cm_Dialog", num);
}
void Service_chef::CallShowAds() {
  HostActivity::Call("show_Inter_Ad");
}
void Service_chef::CallShowToast(std::string str0) {
  HostActivity::Call("showToast", str0);
}
void Service_chef::CallUIType() {
  HostActivity::Call("get_UI_Type");
}
void Service_chef::CallShowPhoneShake(int a) {
  order_num3 = a;
  HostActivity::Call("show_Phone_Vibrator", a);
}
void Service_chef::OpenMoreGame() {
  HostActivity::Call("QX_MoreGame");
}
void Service_chef::CallInMenu() {
  HostActivity::Call("in_Maps_Screen");
}
void Service_chef::CallInGame() {
  HostActivity::Call("in_Game_Screen");
}
void Service_chef::CallGetNoTest_BL() {
  HostActivity::Call("get_NoTest_BL");
}
void Service_chef::CallShowAdsLevel() {
  HostActivity::Call("get_Show_Ad_Level");
}

void Service_chef::OpenInfo() {
  if (SceneObject* canvas = SceneObject::Find("Canvas"))
    if (SceneObject* info = canvas->FindChild("Information")) info->SetActive(true);
}

void Service_chef::GetValueOfVideoCallback(std::string str) {
  GlobalValue::VideoAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_chef::GetValueOfCommentCallback(std::string str) {
  GlobalValue::CommentAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_chef::GetUIType(std::string str) {
  GlobalValue::UITpyeAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_chef::GetPercentCallback(std::string str) {
  GlobalValue::GetNoTest_BL = BridgeRewards::ParseIntAnswer(str);
}
void Service_chef::GetShowAdsLevel(std::string str) {
  GlobalValue::GetShowAdsLevel = BridgeRewards::ParseIntAnswer(str);
}

void Service_chef::GetVideoCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num1) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      break;
    case 12:
      // The router settles what is paid; with no router nothing is, yet the order is still used up
      // below.
      if (AdsManager_chef* router = AdsManager_chef::Instance()) router->ShowVideoReward();
      break;
    default:
      break;
  }
  // 99 matches no case, so after order 1 has paid its 500 coins a second "true" falls to default
  // and pays nothing.
  order_num1 = 99;
}

void Service_chef::GetCmCallback(std::string str) {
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
  // Reached only after an accepted answer: asks the host again about the rating button.
  CallCommentAppeared();
}

void Service_chef::GameExit() {
  std::string scene = SceneManager::GetActiveScene().name;
  if (scene == "HomeScene_chef") {
    CallUIType();
    // AdsManager_chef keeps itself alive across loads under this object name, so the string must
    // match the name the router gives it.
    LeaveGameForLauncher({"SoundManager_chef", "AdsManager_chef"});
  } else if (scene == "MainUI" || scene == "MainUI2") {
    HostActivity::Call("gameExit");
  }
}

}  // namespace launcher
