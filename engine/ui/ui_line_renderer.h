#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace gb {

// A polyline on a canvas in its colour: straight segments of lineThickness canvas units through
// `points`, given in canvas units from the bottom-left corner of its rectangle (its pivot for a
// rectangle of no size). Bends are bevelled; the ends are cut square at the end points. The mesh
// is built from the points at each draw, so setting them redraws the line.
class UILineRenderer : public Graphic {
  GB_CLASS(UILineRenderer, Graphic)
 public:
  std::vector<Vector2> points;
  float lineThickness = 2;

  void SetPoints(std::vector<Vector2> newPoints) {
    points = std::move(newPoints);
    SetVerticesDirty();
  }

  void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace gb
