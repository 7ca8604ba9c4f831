#pragma once

#include "arcade/stack/gui_effect.h"

namespace arcade {

// Slides the element out over one side of the screen, toward the middle of that edge.
class MoveOffScreen : public GUIEffect {
  GB_CLASS(MoveOffScreen, GUIEffect)
 public:
  enum class Side { top = 0, bottom = 1, left = 2, right = 3 };

  Side side = Side::top;
  float animationVelocity = 1000;  // canvas units per second
  gb::Vector2 targetPoint;
  gb::Ref<gb::RectTransform> canvasParentRect;
  gb::Vector2 parentCanvasSize;
  gb::Vector2 originalPosition;

  void Awake() override {}
  void Start() override;
  void EffectUpdate() override;
  void startEffect() override;
  void reset() override;
  void setCurrentPositionAsTargetPosition();

 private:
  void SetOffScreenTarget();
};

}  // namespace arcade
