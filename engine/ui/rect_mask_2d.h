#pragma once

#include "engine/core/component.h"
#include "engine/math/vector4.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace gb {

// Clips the drawing and the pointer hits of its children to its rectangle, shrunk by padding
// (left, bottom, right, top). Needs no graphic.
class RectMask2D : public Component, public ICanvasRaycastFilter {
  GB_CLASS(RectMask2D, Component)
 public:
  Vector4 padding;

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
};

}  // namespace gb
