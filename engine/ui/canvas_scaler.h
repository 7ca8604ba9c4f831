#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace gb {

// Sets its canvas's scale factor from the screen size. By default a canvas laid out for a
// portrait phone of 1080 x 1920 keeps its layout on any screen, matched by width.
class CanvasScaler : public Component {
  GB_CLASS(CanvasScaler, Component)
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;  // ConstantPixelSize
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 width, 1 height, log-blended in between
  float referencePixelsPerUnit = 100;
  float defaultSpriteDPI = 96;  // ConstantPhysicalSize

  float ComputeScaleFactor(int screenWidth, int screenHeight) const;
  // Engine side: writes the factor into the canvas on this object.
  void Apply();

 private:
  struct Blend {
    float w = -1, h = -1, match = 0, factor = 1;  // w < 0: nothing kept
  };
  mutable Blend blend_;
};

}  // namespace gb
