/*
 * Passes the run's events on to the player controller, score, pile and GUI, each skipped when its
 * reference is null. The GUI and score components are taken from this same object, while the
 * player controller and pile have to be assigned from outside.
 */
#include "arcade/stack/game5_manager.h"

#include "arcade/frame/audio_controller.h"
#include "arcade/frame/box_rules.h"
#include "arcade/stack/gui_manager.h"
#include "arcade/stack/pile_container.h"
#include "arcade/stack/player_controller.h"
#include "arcade/stack/score_handler.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(Game5Manager) {
  m.Method("startGame", &Game5Manager::startGame);
  m.Method("activateMainMenu", &Game5Manager::activateMainMenu);
  m.Method("gameOver", &Game5Manager::gameOver);
  m.Method("reset", &Game5Manager::reset);
}

void Game5Manager::Awake() {
  guiManager = GetComponent<GUIManager>();
  scoreHandler = GetComponent<ScoreHandler>();
}

void Game5Manager::Start() {
  if (AudioController* audio = BoxAudio()) audio->PlayBgm5();
}

// Does not touch the pile; clearing it is left to activateMainMenu or reset.
void Game5Manager::startGame() {
  if (playerController) playerController->GameEnabled = true;
  if (scoreHandler) scoreHandler->reset();
  if (guiManager) guiManager->activateInGameGUI();
}

void Game5Manager::activateMainMenu() {
  if (pileContainer) pileContainer->ResetEntireGame();
  if (guiManager) guiManager->activateMainMenuGUI();
}

// Only the GUI changes, so the pile stays as it was.
void Game5Manager::gameOver() {
  if (guiManager) guiManager->activateGameOverGUI();
}

void Game5Manager::reset() {
  if (pileContainer) pileContainer->ResetEntireGame();
}

}  // namespace arcade
