#pragma once

#include "arcade/stack/gui_effect.h"

namespace arcade {

// Swells the element past its size and back, over and over, until the element is disabled.
class Pulsate : public GUIEffect {
  GB_CLASS(Pulsate, GUIEffect)
 public:
  gb::Vector3 finalSize;
  gb::Ref<gb::RectTransform> elementRect;  // not read
  float enlargmentVelocity = 0.5f;
  float maxDilatationOffset = 0.1f;
  bool reachedMaxDilatation = false;
  gb::Vector3 originalSize;  // not read

  void Awake() override;
  void OnEnable() override;
  void Start() override {}
  void Update() override;
  void startEffect() override;
};

}  // namespace arcade
