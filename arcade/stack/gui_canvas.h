#pragma once

#include <vector>

#include "engine/engine.h"

namespace arcade {

class GUIElement;

// One screen: opening spawns its elements' effects, closing plays their disappear effects and
// deactivates the screen after a delay (cancelled by reopening it).
class GUICanvas : public gb::Component {
  GB_CLASS(GUICanvas, gb::Component)
 public:
  std::vector<gb::Ref<GUIElement>> guiElements;
  bool isDeactivating = false;
  float secondsToWaitBeforeDeactivating = 0.5f;
  float elapsedSecondsSinceDeactivating = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void activateCanvas();
  void deactivateCanvas();

 private:
  void Open();
  void SetButtonsInteractable(bool on);
};

}  // namespace arcade
