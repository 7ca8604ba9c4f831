#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas_renderer.h"

namespace arcade {

class GUIEffect;

// One element of a screen: it starts its spawn effects after its delay (and after the element
// it waits for has spawned) and plays its disappear effects when the screen closes.
class GUIElement : public gb::Component {
  GB_CLASS(GUIElement, gb::Component)
 public:
  float secondsToWaitToStart = 0;
  gb::Ref<GUIElement> spawnAfterThisElement;
  std::vector<gb::Ref<GUIEffect>> spawnEffects;
  std::vector<gb::Ref<GUIEffect>> disappearEffects;
  bool spawnFinished = false;
  bool spawnStarted = false;
  float timeSinceActivated = 0;
  float originalAlpha = 1;
  gb::Ref<gb::CanvasRenderer> canvasRenderer;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  void spawn();
  void disappear();
  void setElementVisible();
  void setElementHidden();
  bool isButton() const;
};

}  // namespace arcade
