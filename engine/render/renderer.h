#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/bounds.h"

namespace gb {

class Painter;
struct RenderView;

// Base of the components the world cameras draw (SpriteRenderer, ...). Draw order within a
// camera: sorting layer (SortingLayer table order), then sortingOrder, then farther first
// (ortho: camera-space z; perspective: distance to the camera), then hierarchy order (later
// in the hierarchy draws on top).
class Renderer : public Component {
  GB_CLASS(Renderer, Component)
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayerValue() const;  // position of sortingLayerName in the table (unknown: Default)
  // World-space box; the sort distance is measured at its centre.
  virtual Bounds bounds() const { return Bounds(transform().position(), {}); }
  // Draws into the view's target; nothing by default.
  virtual void Draw(const RenderView& /*view*/, Painter& /*painter*/) const {}
};

}  // namespace gb
