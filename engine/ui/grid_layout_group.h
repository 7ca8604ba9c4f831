#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/text.h"

namespace gb {

class RectTransform;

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
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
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

 private:
  // What the last layout read and wrote: when nothing of it differs, placing the children again
  // would write the same values, so the frame skips it.
  struct Settings {
    RectOffset padding;
    Vector2 cellSize, spacing;
    Corner startCorner;
    Axis startAxis;
    TextAnchor childAlignment;
    Constraint constraint;
    int constraintCount;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  struct Placed {
    const void* child;  // the child's rect transform
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    friend bool operator==(const Placed&, const Placed&) = default;
  };
  Settings settings() const;
  static Placed PlacedNow(const RectTransform* rt);
  bool laidOut_ = false;
  Settings lastSettings_{};
  Rect lastRect_;
  std::vector<Placed> lastPlaced_;
};

}  // namespace gb
