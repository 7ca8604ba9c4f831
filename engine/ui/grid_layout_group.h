#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"

namespace gb {

// Lays out the active children of its rectangle (but those whose LayoutElement ignores layout) in a
// grid of equal cells, from the start corner along the start axis, aligned inside the padding.
// Children get top-left anchors, the cell size and their cell's position.
class GridLayoutGroup : public Component {
  GB_CLASS(GridLayoutGroup, Component)
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
  };

  RectOffset padding;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Places the children now (the engine also does it once per frame).
  void SetLayout();
  // The size the grid needs for its children along an axis (0 horizontal, 1 vertical).
  float preferredSize(int axis) const;
};

}  // namespace gb
