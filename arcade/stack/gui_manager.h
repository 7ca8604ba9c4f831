#pragma once

#include <vector>

#include "engine/engine.h"

namespace arcade {

class GUICanvas;

// Keeps one of the three screens (title, in-game, game over) open, and the shop over them.
class GUIManager : public gb::Component {
  GB_CLASS(GUIManager, gb::Component)
 public:
  gb::Ref<GUICanvas> mainMenuGUI;
  gb::Ref<GUICanvas> inGameGUI;
  gb::Ref<GUICanvas> gameOverGUI;
  gb::Ref<gb::SceneObject> shopGUI;
  std::vector<gb::Ref<GUICanvas>> guiArray;

  void Awake() override;

  void activateGUI(GUICanvas* guiToActivate);
  void activateMainMenuGUI();
  void activateInGameGUI();
  void activateGameOverGUI();
  void activateShopGUI();
  void deactivateShopGUI();

 private:
  void SetScreensDrawn(bool drawn);
};

}  // namespace arcade
