#include "arcade/frame/main_menu_controller.h"

#include "arcade/frame/audio_controller.h"
#include "launcher/global_value.h"
#include "launcher/load_launcher_scene.h"
#include "launcher/service_hop.h"

namespace arcade {

using launcher::GlobalValue;

GB_DEFINE_CLASS(MainMenuController) {
  m.Method("PlayGame1", &MainMenuController::PlayGame1);
  m.Method("PlayGame2", &MainMenuController::PlayGame2);
  m.Method("PlayGame3", &MainMenuController::PlayGame3);
  m.Method("PlayGame4", &MainMenuController::PlayGame4);
  m.Method("PlayGame5", &MainMenuController::PlayGame5);
  m.Method("MusicClick", &MainMenuController::MusicClick);
  m.Method("BackMainUI", &MainMenuController::BackMainUI);
}

void MainMenuController::Start() {
  GlobalValue::LoadTheRecordNumber();
  if (MenuPanel) MenuPanel->SetActive(true);
  if (SceneObject* camera = SceneObject::Find("Main Camera"))
    service = camera->GetComponent<launcher::Service_hop>();
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  if (AudioController* audio = AudioController::instance.get().get()) audio->PlayBgm();
}

bool MainMenuController::Game3Locked() {
  const std::vector<int>& flags = GlobalValue::TheRecordNumber.get();
  return GlobalValue::CommentAppear == 1 && flags.size() > 6 && flags[6] == 0;
}

void MainMenuController::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
  if (Game3Lock) Game3Lock->SetActive(Game3Locked());
}

void MainMenuController::PlayGame1() {
  SceneManager::LoadScene("StartHop");
}
void MainMenuController::PlayGame2() {
  SceneManager::LoadScene("Home2");
}

void MainMenuController::PlayGame3() {
  if (!Game3Locked()) {
    SceneManager::LoadScene("Game3");
  } else if (service) {
    service->CallComment(2);
  }
}

void MainMenuController::PlayGame4() {
  SceneManager::LoadScene("Game4");
}
void MainMenuController::PlayGame5() {
  SceneManager::LoadScene("Game5");
}

void MainMenuController::MusicClick() {
  GlobalValue::AllSoundPlay = !GlobalValue::AllSoundPlay;
}

void MainMenuController::BackMainUI() {
  launcher::LeaveGameForLauncher({"AudioController"});
}

}  // namespace arcade
