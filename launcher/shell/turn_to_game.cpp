/*
 * Sets up the launcher screen by the active scene's name and opens a game's first scene for each
 * entry. The layout is asked for on waking and again before three of the four games, so a recent
 * answer can be stored by the time the launcher is next opened.
 */
#include "launcher/shell/turn_to_game.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(TurnToGame) {
  m.Method("Game1", &TurnToGame::Game1);
  m.Method("Game2", &TurnToGame::Game2);
  m.Method("Game3", &TurnToGame::Game3);
  m.Method("Game4", &TurnToGame::Game4);
}

namespace {
// An entry left unassigned in the scene is skipped.
void Hide(const Ref<SceneObject>& o) {
  if (o) o->SetActive(false);
}
}  // namespace

void TurnToGame::AskLayout() {
  // A scene with no main camera, or a camera without the bridge, is accepted and simply asks
  // nothing.
  if (SceneObject* camera = MainCameraObject())
    camera->SendMessage("CallUIType", SendMessageOptions::DontRequireReceiver);
}

void TurnToGame::Awake() {
  AskLayout();
  // Any other scene name leaves the buttons as the scene has them.
  std::string scene = SceneManager::GetActiveScene().name;
  if (scene == "MainUI") {
    Hide(moreBtn);
  } else if (scene == "MainUI2") {
    Hide(g1);
    Hide(g2);
    Hide(PizzaGame);
    Hide(moreBtn);
    if (StartBtn) StartBtn->SetActive(true);
  }
}

void TurnToGame::Game1() {
  AskLayout();
  SceneManager::LoadScene("Splash");
}

void TurnToGame::Game2() {
  AskLayout();
  SceneManager::LoadScene("Splash_chef");
}

void TurnToGame::Game3() {
  AskLayout();
  SceneManager::LoadScene("Splash_wok");
}

// The arcade box asks the host nothing here.
void TurnToGame::Game4() {
  SceneManager::LoadScene("MainMenu");
}

}  // namespace launcher
