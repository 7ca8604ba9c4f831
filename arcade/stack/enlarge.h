#pragma once

#include "arcade/stack/gui_effect.h"

namespace arcade {

// One step of a pop: the scale's (x, y) moves in a straight line toward the final size plus the
// offset and, once there (`reachedMax` set), back toward the final size; z stays (a flat element
// with a zero z scale could not be hit). True when
// the step arrived back at the final size.
bool StepDilatation(gb::Transform& t, gb::Vector3 finalSize, float offset, float velocity,
                    bool& reachedMax);

// Pops the element in from nothing: it swells past its size by `maxDilatationOffset` and
// shrinks back to it.
class Enlarge : public GUIEffect {
  GB_CLASS(Enlarge, GUIEffect)
 public:
  gb::Vector3 finalSize;
  gb::Ref<gb::RectTransform> elementRect;  // not read
  float enlargmentVelocity = 2;
  float maxDilatationOffset = 0.2f;
  bool reachedMaxDilatation = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override {}
  void Update() override;
  void startEffect() override;
};

}  // namespace arcade
