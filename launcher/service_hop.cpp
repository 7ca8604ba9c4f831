/*
 * Connects the arcade games to the host activity and carries rewards into the game that is
 * running. Start caches the object that the active scene's game needs, and GetVideoCallback and
 * GameExit read those references later. A request notes its order number in a static field before
 * it goes out; a true answer is turned into coins, a revival or apples by that number, which then
 * goes back to 99. Targets that belong to one game are looked up and skipped when absent. GameExit
 * goes one step back, from a game's home to the menu or from the menu to the loader.
 */
#include "launcher/service_hop.h"

#include "arcade/frame/main_menu_controller.h"
#include "arcade/hop/player.h"
#include "arcade/knife/game_play_manager.h"
#include "arcade/knife/general_function.h"
#include "arcade/pole_bridge/home_panel_view.h"
#include "arcade/snake/player_movment.h"
#include "launcher/bridge_rewards.h"
#include "launcher/global_value.h"

namespace launcher {

GB_DEFINE_CLASS(Service_hop) {
  m.Method("CallVideoAppeared", &Service_hop::CallVideoAppeared);
  m.Method("CallCommentAppeared", &Service_hop::CallCommentAppeared);
  m.Method("CallVideo", &Service_hop::CallVideo);
  m.Method("CallComment", &Service_hop::CallComment);
  m.Method("CallShowAds", &Service_hop::CallShowAds);
  m.Method("CallShowToast", &Service_hop::CallShowToast);
  m.Method("CallUIType", &Service_hop::CallUIType);
  m.Method("OpenMoreGame", &Service_hop::OpenMoreGame);
  m.Method("CallInMenu", &Service_hop::CallInMenu);
  m.Method("CallInGame", &Service_hop::CallInGame);
  m.Method("CallGetNoTest_BL", &Service_hop::CallGetNoTest_BL);
  m.Method("CallShowAdsLevel", &Service_hop::CallShowAdsLevel);
  m.Method("OpenInfo", &Service_hop::OpenInfo);
  m.Method("GetValueOfVideoCallback", &Service_hop::GetValueOfVideoCallback);
  m.Method("GetValueOfCommentCallback", &Service_hop::GetValueOfCommentCallback);
  m.Method("GetUIType", &Service_hop::GetUIType);
  m.Method("GetPercentCallback", &Service_hop::GetPercentCallback);
  m.Method("GetShowAdsLevel", &Service_hop::GetShowAdsLevel);
  m.Method("GetVideoCallback", &Service_hop::GetVideoCallback);
  m.Method("GetCmCallback", &Service_hop::GetCmCallback);
  m.Method("GameExit", &Service_hop::GameExit);
}

void Service_hop::Awake() {
  BridgeRewards::Wake();
  if (!InEditor) {
    CallVideoAppeared();
    CallCommentAppeared();
  }
}

// At most one branch runs, so the references of the other games stay empty, and the code that
// reads them takes empty as not present.
void Service_hop::Start() {
  std::string scene = SceneManager::GetActiveScene().name;
  if (scene == "HopHop") {
    if (SceneObject* o = SceneObject::Find("Player")) player = o->GetComponent<arcade::Player>();
  } else if (scene == "Game3") {
    if (SceneObject* root = SceneObject::Find("UI Root"))
      Home = root->FindChild("Camera/Anchor/Panel - Home");
  } else if (scene == "Game4") {
    if (SceneObject* canvas = SceneObject::Find("Canvas")) MainMenu = canvas->FindChild("MainMenu");
  } else if (scene == "Game5") {
    if (SceneObject* gui = SceneObject::Find("GUI")) MainMenuGui = gui->FindChild("MainMenuGui");
  }
}

void Service_hop::CallVideoAppeared() {
  HostActivity::Call("get_Show_Video_Button");
}
void Service_hop::CallCommentAppeared() {
  HostActivity::Call("get_Show_Cm_Button");
}
void Service_hop::CallVideo(int num) {
  // Kept in a static field, so a bridge in a newly loaded scene can still match the answer to the
  // request.
  order_num1 = num;
  HostActivity::Call("show_Inter_Video_Ad", num);
}
void Service_hop::CallComment(int num) {
  order_num2 = num;
  HostActivity::Call("show_Cm_Dialog", num);
}
void Service_hop::CallShowAds() {
  HostActivity::Call("show_Inter_Ad");
}
void Service_hop::CallShowToast(std::string str0) {
  HostActivity::Call("showToast", str0);
}
void Service_hop::CallUIType() {
  HostActivity::Call("get_UI_Type");
}
void Service_hop::OpenMoreGame() {
  HostActivity::Call("QX_MoreGame");
}
void Service_hop::CallInMenu() {
  HostActivity::Call("in_Maps_Screen");
}
void Service_hop::CallInGame() {
  HostActivity::Call("in_Game_Screen");
}
void Service_hop::CallGetNoTest_BL() {
  HostActivity::Call("get_NoTest_BL");
}
void Service_hop::CallShowAdsLevel() {
  HostActivity::Call("get_Show_Ad_Level");
}

void Service_hop::OpenInfo() {
  if (SceneObject* canvas = SceneObject::Find("Canvas"))
    if (SceneObject* info = canvas->FindChild("Information")) info->SetActive(true);
}

void Service_hop::GetValueOfVideoCallback(std::string str) {
  GlobalValue::VideoAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_hop::GetValueOfCommentCallback(std::string str) {
  GlobalValue::CommentAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_hop::GetUIType(std::string str) {
  GlobalValue::UITpyeAppear = BridgeRewards::ParseIntAnswer(str);
}
void Service_hop::GetPercentCallback(std::string str) {
  GlobalValue::GetNoTest_BL = BridgeRewards::ParseIntAnswer(str);
}
void Service_hop::GetShowAdsLevel(std::string str) {
  GlobalValue::GetShowAdsLevel = BridgeRewards::ParseIntAnswer(str);
}

namespace {
// Gives null both for a missing object and for a missing component, so callers need one test.
template <class T>
T* ComponentOn(const char* objectName) {
  SceneObject* o = SceneObject::Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

// The snake game shows the balance; other scenes show it in their own time.
void RefreshSnakeCoins() {
  if (SceneManager::GetActiveScene().name != "Game4") return;
  if (auto* snake = ComponentOn<arcade::PlayerMovment>("PlayerManager")) snake->_UpdateCoin();
}
}  // namespace

void Service_hop::GetVideoCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num1) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      RefreshSnakeCoins();
      break;
    case 2:
      // The hop game's relive; only the bridge of "HopHop" cached the player.
      if (arcade::Player* hop = player.get()) {
        hop->relifeTimer = -1;
        if (hop->RelifePanel) hop->RelifePanel->SetActive(false);
        hop->Relife();
      }
      break;
    case 3:
      if (auto* knife = ComponentOn<arcade::GamePlayManager>("GamePlayManager"))
        knife->ContinuePlay();
      break;
    case 4:
      // Set before the load and static, so it is still there for the new "Game3" after the old
      // scene's objects have gone.
      arcade::HomePanelView::isReliveClicked = true;
      SceneManager::LoadScene("Game3");
      break;
    case 5:
      if (auto* snake = ComponentOn<arcade::PlayerMovment>("PlayerManager")) {
        snake->_Continue();
        // Written after _Continue(), so -1 stands whatever that call left in the timer.
        snake->relifeTimer = -1;
      }
      break;
    case 7:
      // Added before the label is refreshed, so a total of 20 shows as 120. The apples count even
      // in a scene with no "GeneralFunction" object.
      GlobalValue::Apple += 100;
      if (auto* labels = ComponentOn<arcade::GeneralFunction>("GeneralFunction"))
        labels->UpdateApple();
      break;
    default:
      break;
  }
  // Also reached when the target was missing: the order counts as served, and a repeated "true"
  // meets 99 and does nothing.
  order_num1 = 99;
}

void Service_hop::GetCmCallback(std::string str) {
  if (!BridgeRewards::ParseBoolAnswer(str)) return;
  switch (order_num2) {
    case 1:
      _Coin = BridgeRewards::CoinReward(5000);
      // A paid rating is recorded as rated too, as in order 2, which pays no coins but opens a
      // lock.
      BridgeRewards::SetRatedFlag();
      RefreshSnakeCoins();
      break;
    case 2:
      // Looked up on the bridge's own object, so the lock opens only where both components sit
      // together; the rated flag is set regardless.
      if (auto* menu = GetComponent<arcade::MainMenuController>())
        if (menu->Game3Lock) menu->Game3Lock->SetActive(false);
      BridgeRewards::SetRatedFlag();
      break;
    default:
      break;
  }
  order_num2 = 99;
  CallCommentAppeared();
}

void Service_hop::GameExit() {
  // A load takes effect after this frame, so at most one branch loads a scene.
  std::string scene = SceneManager::GetActiveScene().name;
  // False for a reference that Start left empty as well as for a hidden object, so in "Game3" with
  // its home panel hidden the back request does nothing.
  auto shown = [](const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); };
  if (scene == "Home2" || (scene == "Game3" && shown(Home)) ||
      (scene == "Game4" && shown(MainMenu)) || (scene == "Game5" && shown(MainMenuGui)))
    SceneManager::LoadScene("MainMenu");
  // Still gives the old name after the load above: from "Home2" it stays "Home2", matches neither
  // branch below, and the request does not run on to "IntroLoading".
  scene = SceneManager::GetActiveScene().name;
  if (scene == "StartHop") {
    SceneManager::LoadScene("MainMenu");
  } else if (scene == "MainMenu" || scene == "MainMenu1") {
    // Removed at once, before the load is requested, so it is gone when "IntroLoading" is built.
    if (SceneObject* audio = SceneObject::Find("AudioController")) DestroyImmediate(audio);
    SceneManager::LoadScene("IntroLoading");
  }
}

}  // namespace launcher
