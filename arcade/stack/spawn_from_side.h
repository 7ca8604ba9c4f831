#pragma once

#include "arcade/stack/gui_effect.h"

namespace arcade {

// Brings the element in from beyond one side of the screen: it overshoots its resting place by
// `maxReachOffset`, then settles back on it.
class SpawnFromSide : public GUIEffect {
  GB_CLASS(SpawnFromSide, GUIEffect)
 public:
  enum class Side { top = 0, bottom = 1, left = 2, right = 3 };

  Side side = Side::top;
  float animationVelocity = 2000;  // canvas units per second
  float afterMaxPointReachedAnimationVelocity = 300;
  gb::Vector2 targetPoint;  // the resting position
  gb::Vector2 maxTargetPoint;
  float maxReachOffset = 0;
  bool maxPointReached = false;
  gb::Ref<gb::RectTransform> canvasParentRect;
  gb::Vector2 parentCanvasSize;

  void Start() override;
  void EffectUpdate() override;
  void startEffect() override;
  void reset() override;
  void setCurrentPositionAsTargetPosition();

 private:
  void PutOffScreen();
};

}  // namespace arcade
