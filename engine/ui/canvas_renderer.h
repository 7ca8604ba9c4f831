#pragma once

#include "engine/core/component.h"

namespace gb {

// The drawing side of one UI element: an alpha of its own that multiplies the alpha its
// graphic on the same object is drawn with (its colour's, the canvas groups' above). It
// reaches that element only, not its children; effects fade an element through it without
// touching its colour.
class CanvasRenderer : public Component {
  GB_CLASS(CanvasRenderer, Component)
 public:
  float GetAlpha() const { return alpha_; }
  // Kept as given; drawing takes it clamped to 0..1.
  void SetAlpha(float alpha) { alpha_ = alpha; }

  // The alpha of the canvas renderer on the object (1 when it has none).
  static float AlphaOf(const SceneObject* object);

 private:
  float alpha_ = 1;
};

}  // namespace gb
