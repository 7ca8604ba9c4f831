/*
 * Runs the menu scene that leads to the five games. Start loads the saved flags and coins, wires
 * the buttons, shows the music switch and starts the music; after that the buttons drive
 * everything except the lock picture and the Escape key, which Update polls. The third entry is
 * gated: Update draws the lock and PlayGame3 decides the tap from the same Game3Locked test, so
 * picture and behaviour agree.
 */
#include "arcade/frame/main_menu_controller.h"

#include "arcade/frame/audio_controller.h"
#include "launcher/core/global_value.h"
#include "launcher/core/load_launcher_scene.h"

namespace arcade {

using namespace gb;

using launcher::GlobalValue;

GB_DEFINE_CLASS(MainMenuController) {
  GB_FIELD(_Coin);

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
    service = camera->GetComponent("Service_hop");
  Ref<Button>* games[] = {&Game1Btn, &Game2Btn, &Game3Btn, &Game4Btn, &Game5Btn};
  // Parallel to `games`: index i pairs a button with its handler, so both arrays must keep the
  // same order and length. A button the scene leaves unassigned is skipped.
  void (MainMenuController::*plays[])() = {
      &MainMenuController::PlayGame1, &MainMenuController::PlayGame2,
      &MainMenuController::PlayGame3, &MainMenuController::PlayGame4,
      &MainMenuController::PlayGame5};
  for (int i = 0; i < 5; ++i)
    if (*games[i]) (*games[i])->onClick.AddListener(this, plays[i]);
  if (MusicBtn) MusicBtn->onClick.AddListener(this, &MainMenuController::MusicClick);
  if (MusicBtn0) MusicBtn0->onClick.AddListener(this, &MainMenuController::MusicClick);
  _Coin = PlayerPrefs::GetInt("Coin", 0);
  if (CoinShowText) CoinShowText->text = std::to_string(_Coin);
  ShowMusicSwitch(GlobalValue::AllSoundPlay);
  // The controller may start after this menu in the same frame.
  AudioController* audio = AudioController::instance.get().get();
  if (!audio)
    if (SceneObject* o = SceneObject::Find("AudioController"))
      audio = o->GetComponent<AudioController>();
  if (audio) audio->PlayBgm();
}

void MainMenuController::ShowMusicSwitch(bool on) {
  if (MusicBtn) MusicBtn->gameObject()->SetActive(on);
  if (MusicBtn0) MusicBtn0->gameObject()->SetActive(!on);
}

bool MainMenuController::Game3Locked() {
  // The size test guards flags[6]: a row with fewer than seven entries counts as unlocked. With
  // CommentAppear 1, a 0 in that slot locks and a 1 opens.
  const std::vector<int>& flags = GlobalValue::TheRecordNumber.get();
  return GlobalValue::CommentAppear == 1 && flags.size() > 6 && flags[6] == 0;
}

void MainMenuController::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
  // Asked again each frame, so a flag set while the menu is open removes the picture without any
  // event.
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
    // A locked tap loads no scene; without a service it does nothing.
    service->SendMessage("CallComment", 2);
  }
}

void MainMenuController::PlayGame4() {
  SceneManager::LoadScene("Game4");
}
void MainMenuController::PlayGame5() {
  SceneManager::LoadScene("Game5");
}

void MainMenuController::MusicClick() {
  bool on = !GlobalValue::AllSoundPlay;
  GlobalValue::AllSoundPlay = on;
  ShowMusicSwitch(on);
}

void MainMenuController::BackMainUI() {
  launcher::LeaveGameForLauncher({"AudioController"});
}

}  // namespace arcade
