#pragma once

#include "engine/core/component.h"
#include "engine/ui/canvas_raycast_filter.h"

namespace gb {

// Clips the drawing and the pointer hits of its children to its rectangle. Its own graphic
// draws only while showMaskGraphic is set.
class Mask : public Component, public ICanvasRaycastFilter {
  GB_CLASS(Mask, Component)
 public:
  bool showMaskGraphic = true;

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;
};

}  // namespace gb
