#include "launcher/arcade/service_hop.h"

#include "arcade/frame/main_menu_controller.h"
#include "arcade/hop/player.h"
#include "arcade/knife/game_play_manager.h"
#include "arcade/knife/general_function.h"
#include "arcade/pole_bridge/home_panel_view.h"
#include "arcade/pole_bridge/ui_manager.h"
#include "arcade/snake/player_movment.h"
#include "launcher/core/bridge_rewards.h"
#include "launcher/core/global_value.h"
#include "launcher/core/host_bridge_base_impl.h"

namespace launcher {

using namespace gb;

template class HostBridgeBase<Service_hop>;

GB_DEFINE_CLASS(Service_hop) {
  Service_hop::RegisterMethods(m);
  m.Method("GameExit", &Service_hop::GameExit);
  GB_FIELD(InEditor);
  GB_FIELD(order_num1);
  GB_FIELD(order_num2);
  GB_FIELD(order_num3);
  GB_FIELD(_Coin);
}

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

namespace {
template <class T>
T* ComponentOn(const char* objectName) {
  SceneObject* o = SceneObject::Find(objectName);
  return o ? o->GetComponent<T>() : nullptr;
}

// The walker's relive is on offer while "Game3" shows its game-over or relive panel.
bool WalkerReliveOpen() {
  if (SceneManager::GetActiveScene().name != "Game3") return false;
  arcade::UIManager* ui = arcade::UIManager::instance.get().get();
  auto shown = [](const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); };
  return ui && (shown(ui->panelGameOver) || shown(ui->panelRelive));
}

// The snake game shows the balance; other scenes show it in their own time.
void RefreshSnakeCoins() {
  if (SceneManager::GetActiveScene().name != "Game4") return;
  if (auto* snake = ComponentOn<arcade::PlayerMovment>("PlayerManager")) snake->_UpdateCoin();
}
}  // namespace

void Service_hop::GiveVideoReward(int request) {
  switch (request) {
    case 1:
      _Coin = BridgeRewards::CoinReward(500);
      RefreshSnakeCoins();
      break;
    case 2:
      // The hop game's relive; only the bridge of "HopHop" cached the player. A late answer
      // must not relive a run whose offer has run out (its game-over panel has paid).
      if (arcade::Player* hop = player.get(); hop && hop->relifeTimer >= 0) {
        hop->relifeTimer = -1;
        if (hop->RelifePanel) hop->RelifePanel->SetActive(false);
        hop->Relife();
      }
      break;
    case 3:
      // A late answer must not continue a run whose game-over panel has already paid.
      if (auto* knife = ComponentOn<arcade::GamePlayManager>("GamePlayManager"))
        if (knife->offerRunning) knife->ContinuePlay();
      break;
    case 4:
      // A late answer must not pay a finished relive again or pull "Game3" into another game.
      if (!WalkerReliveOpen()) break;
      arcade::HomePanelView::isReliveClicked = true;
      SceneManager::LoadScene("Game3");
      break;
    case 5:
      // A late answer must not relive a run whose offer has run out (its game over has paid).
      if (auto* snake = ComponentOn<arcade::PlayerMovment>("PlayerManager");
          snake && snake->relifeTimer >= 0) {
        snake->_Continue();
        snake->relifeTimer = -1;
      }
      break;
    case 7:
      GlobalValue::Apple += 100;
      if (auto* labels = ComponentOn<arcade::GeneralFunction>("GeneralFunction"))
        labels->UpdateApple();
      break;
    default:
      break;
  }
}

void Service_hop::GiveCommentReward(int request) {
  switch (request) {
    case 1:
      _Coin = BridgeRewards::CoinReward(5000);
      BridgeRewards::SetRatedFlag();
      RefreshSnakeCoins();
      break;
    case 2:
      if (auto* menu = GetComponent<arcade::MainMenuController>())
        if (menu->Game3Lock) menu->Game3Lock->SetActive(false);
      BridgeRewards::SetRatedFlag();
      break;
    default:
      break;
  }
}

void Service_hop::GameExit() {
  // A load takes effect after this frame, so at most one branch loads a scene.
  std::string scene = SceneManager::GetActiveScene().name;
  auto shown = [](const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); };
  if (scene == "Home2" || (scene == "Game3" && shown(Home)) ||
      (scene == "Game4" && shown(MainMenu)) || (scene == "Game5" && shown(MainMenuGui)))
    SceneManager::LoadScene("MainMenu");
  scene = SceneManager::GetActiveScene().name;
  if (scene == "StartHop") {
    SceneManager::LoadScene("MainMenu");
  } else if (scene == "MainMenu" || scene == "MainMenu1") {
    if (SceneObject* audio = SceneObject::Find("AudioController")) DestroyImmediate(audio);
    SceneManager::LoadScene("IntroLoading");
  }
}

}  // namespace launcher
