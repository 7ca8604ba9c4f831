/*
 * Switches between the title, in-game and game-over screens and lays the shop over them. The three
 * activate methods go through activateGUI, which opens one screen and closes the rest, each fading
 * out on its own delay.
 */
#include "arcade/stack/gui_manager.h"

#include "arcade/stack/gui_canvas.h"
#include "engine/ui/canvas.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(GUIManager) {
  m.Method("activateMainMenuGUI", &GUIManager::activateMainMenuGUI);
  m.Method("activateInGameGUI", &GUIManager::activateInGameGUI);
  m.Method("activateGameOverGUI", &GUIManager::activateGameOverGUI);
  m.Method("activateShopGUI", &GUIManager::activateShopGUI);
  m.Method("deactivateShopGUI", &GUIManager::deactivateShopGUI);
}

void GUIManager::Awake() {
  guiArray = {mainMenuGUI, inGameGUI, gameOverGUI};
}

// A null argument opens nothing and closes all three. Closing an already inactive screen only
// marks it as closing, and its next opening clears the mark.
void GUIManager::activateGUI(GUICanvas* guiToActivate) {
  if (guiToActivate) guiToActivate->activateCanvas();
  for (const Ref<GUICanvas>& c : guiArray)
    if (c && c.get() != guiToActivate) c->deactivateCanvas();
}

void GUIManager::activateMainMenuGUI() {
  activateGUI(mainMenuGUI.get());
}

void GUIManager::activateInGameGUI() {
  activateGUI(inGameGUI.get());
}

void GUIManager::activateGameOverGUI() {
  activateGUI(gameOverGUI.get());
}

void GUIManager::SetScreensDrawn(bool drawn) {
  // Disabling the Canvas hides a screen but keeps its object active. Deactivating the object would
  // make the game-over screen run OnEnable on return and request another ad.
  for (const Ref<GUICanvas>& c : guiArray)
    if (c)
      if (auto* canvas = c->GetComponent<Canvas>()) canvas->SetEnabled(drawn);
}

void GUIManager::activateShopGUI() {
  SetScreensDrawn(false);
  if (shopGUI) shopGUI->SetActive(true);
}

void GUIManager::deactivateShopGUI() {
  if (shopGUI) shopGUI->SetActive(false);
  SetScreensDrawn(true);
}

}  // namespace arcade
