/*
 * Handles the title screen's two exits: a tap starts a run, and the back key loads the "MainMenu"
 * scene. Starting also prepares the game-over screen, by saving the best score to show there and
 * clearing its award flag.
 */
#include "arcade/stack/main_menu5.h"

#include "arcade/stack/game5_manager.h"
#include "arcade/stack/game_over_gui.h"
#include "arcade/stack/gui_canvas.h"
#include "arcade/stack/gui_manager.h"
#include "arcade/stack/score_handler.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(MainMenu5) {
  m.Method("onTapToStart", &MainMenu5::onTapToStart);
  m.Method("Back", &MainMenu5::Back);
}

void MainMenu5::Start() {
  GUI = SceneObject::Find("GUI");
  MainMenuGui = GUI ? GUI->FindChild("MainMenuGui") : nullptr;
  InGameGui = GUI ? GUI->FindChild("InGameGui") : nullptr;
}

void MainMenu5::Update() {
  // The title stays active during its closing delay, so the key still works for that moment after
  // a tap.
  if (Input::GetKeyDown(KeyCode::Escape) && MainMenuGui && MainMenuGui->activeSelf()) Back();
}

void MainMenu5::onTapToStart() {
  if (!gameManager) return;
  GUIManager* gui = gameManager->guiManager.get();
  if (gui && gui->mainMenuGUI) gui->mainMenuGUI->deactivateCanvas();
  gameManager->startGame();
  if (gameManager->scoreHandler) gameManager->scoreHandler->SaveOriginHighScore();
  // Without this, a run started from the title after an earlier game over would pay no coins.
  if (gui && gui->gameOverGUI)
    if (auto* over = gui->gameOverGUI->GetComponent<GameOverGUI>()) over->getedAward = false;
}

void MainMenu5::Back() {
  SceneManager::LoadScene("MainMenu");
}

}  // namespace arcade
