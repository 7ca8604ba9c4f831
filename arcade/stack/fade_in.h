#pragma once

#include "arcade/stack/gui_effect.h"
#include "engine/ui/canvas_renderer.h"

namespace arcade {

// Fades the element in from transparent to its own alpha; it stops there without counting as
// finished.
class FadeIn : public GUIEffect {
  GB_CLASS(FadeIn, GUIEffect)
 public:
  float animationVelocity = 1;  // alpha per second
  float originalAlpha = 1;
  gb::Ref<gb::CanvasRenderer> canvasRenderer;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void EffectUpdate() override;
  void startEffect() override;
  void reset() override;
};

}  // namespace arcade
