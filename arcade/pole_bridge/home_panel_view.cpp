/*
 * Starts the walker's runs from the home panel and keeps the sound switch. A normal or tutorial
 * run swaps this panel for the in-game view within the same scene. A relive or restart instead
 * sets a static flag and reloads the scene, where Start finds the flag and calls OnPlay itself.
 * The sound state lives in the stored "Sound" value; InitializeSettings turns it into icon and
 * music, both at start and after each press of the switch.
 */
#include "arcade/pole_bridge/home_panel_view.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/pole_bridge/data_manager.h"
#include "arcade/pole_bridge/delegate_manager.h"
#include "arcade/pole_bridge/hero_selection_view.h"
#include "arcade/pole_bridge/in_game_view.h"
#include "arcade/pole_bridge/movement.h"
#include "arcade/pole_bridge/ui_manager.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(HomePanelView) {
  m.Method("InitializeSettings", &HomePanelView::InitializeSettings);
  m.Method("OnPlay", &HomePanelView::OnPlay);
  m.Method("OnTutorial", &HomePanelView::OnTutorial);
  m.Method("OnSound", &HomePanelView::OnSound);
  m.Method("OnSelectHero", &HomePanelView::OnSelectHero);
  m.Method("OnRelive", &HomePanelView::OnRelive);
  m.Method("OnRestart", &HomePanelView::OnRestart);
  m.Method("OnBack", &HomePanelView::OnBack);
  m.Method("Rate", &HomePanelView::Rate);
  GB_FIELD(isRestartClicked);
  GB_FIELD(isReliveClicked);
}

namespace {
void ShowInGame(bool shown) {
  UIManager* ui = UIManager::instance.get().get();
  if (ui && ui->panelInGame) ui->panelInGame->gameObject()->SetActive(shown);
}
}  // namespace

// The caption is read again on each activation, so a language chosen in ItemLanguage::OnClick
// shows as soon as that method activates this panel.
void HomePanelView::OnEnable() {
  if (hero) hero->text = DataManager::hero();
}

void HomePanelView::Start() {
  InitializeSettings();
  if (isReliveClicked) {
    OnPlay();
    // The saved score comes after OnPlay because showing the in-game view runs its OnEnable, which
    // writes "0" into the label. With a score of 0 and 7 saved, the label ends at 7.
    DataManager::SetScore(
        SaturatingAdd(DataManager::score(), PlayerPrefs::GetInt("lastSavedScore", 0)));
    InGameView* view = InGameView::instance.get().get();
    if (view && view->score) view->score->text = std::to_string(DataManager::score());
  }
  // OnPlay clears both flags, so a relive handled above cannot start a second run here.
  if (isRestartClicked) OnPlay();
  service = FindService();
}

void HomePanelView::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene("MainMenu");
}

// Without a stored value the switch becomes 1 and the icon is set, but no menu music starts; that
// happens from the next call on. A stored value other than 1 counts as muted.
void HomePanelView::InitializeSettings() {
  AudioController* audio = BoxAudio();
  if (!PlayerPrefs::HasKey("Sound")) {
    if (sound) sound->SetSpriteName("Sound");
    PlayerPrefs::SetInt("Sound", 1);
  } else if (PlayerPrefs::GetInt("Sound", 0) == 1) {
    if (sound) sound->SetSpriteName("Sound");
    if (audio) {
      audio->isSound = true;
      audio->PlayMenuMusic();
    }
  } else {
    if (audio) audio->StopMenuMusic();
    if (sound) sound->SetSpriteName("mute");
    if (audio) audio->isSound = false;
  }
}

void HomePanelView::OnSound() {
  PlayerPrefs::SetInt("Sound", PlayerPrefs::GetInt("Sound", 0) == 1 ? 0 : 1);
  InitializeSettings();
}

void HomePanelView::OnPlay() {
  AudioController* audio = BoxAudio();
  if (audio) audio->StopMenuMusic();
  if (parentObject) parentObject->SetParentToStartPosition();
  ShowInGame(true);
  gameObject()->SetActive(false);
  // Cleared so that a later load of the scene stays on the home panel.
  isReliveClicked = false;
  isRestartClicked = false;
  if (UIManager* ui = UIManager::instance.get().get()) ui->isTutorial = false;
  DelegateManager::RaiseOnPlayGame();
  if (audio) audio->PlayInGamePlaySound();
}

void HomePanelView::OnTutorial() {
  if (parentObject) {
    parentObject->SetParentToStartPosition();
    parentObject->TutorialStart();
  }
  // Set before the in-game view is shown, because its OnEnable reads this flag to choose the
  // layout.
  if (UIManager* ui = UIManager::instance.get().get()) ui->isTutorial = true;
  ShowInGame(true);
  gameObject()->SetActive(false);
  AudioController* audio = BoxAudio();
  if (audio) {
    audio->StopMenuMusic();
    audio->PlayInGamePlaySound();
  }
}

void HomePanelView::OnSelectHero() {
  UIManager* ui = UIManager::instance.get().get();
  if (ui && ui->panelHeroSelection) ui->panelHeroSelection->gameObject()->SetActive(true);
  gameObject()->SetActive(false);
}

void HomePanelView::OnRelive() {
  if (PayForRelive(service.get(), 4, "金币不足") != RelivePayment::Paid) return;
  // The flag is set only after payment; Start in the reloaded scene then adds "lastSavedScore",
  // which Movement::EndWalk stored.
  isReliveClicked = true;
  SceneManager::LoadScene("Game3");
}

void HomePanelView::OnRestart() {
  isRestartClicked = true;
  SceneManager::LoadScene("Game3");
}

void HomePanelView::OnBack() {
  SceneManager::LoadScene("MainMenu");
}

void HomePanelView::Rate() {}

}  // namespace arcade
