#pragma once

#include "painting/paint_demo_core.h"

namespace DaubCanvas {

// The pizza game's painting front end: the sauce step hands it the pizza-shape picture and sets
// up the sauce brush on the first drag of the sauce bowl.
class PaintDemoController : public PaintDemoCore {
  GB_CLASS(PaintDemoController, PaintDemoCore)
 public:
  // Bitmap stamps at least a brush width apart.
  void SetUpStampBrush();
  // The sauce brush: the picture restarts from `paintSurface`, then pattern discs of radius 16
  // from `patternSprite` that spare black texels.
  void SetUpVectorBrushType2() override;
};

}  // namespace DaubCanvas
