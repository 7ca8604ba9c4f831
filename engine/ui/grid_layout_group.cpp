/*
 * Places a rectangle's active children in equal cells by writing each child's inset and size.
 * SetLayout gathers the children and compares them, the settings and the rectangle with the
 * snapshot of the last run, so a repeated call normally ends early. Otherwise it derives the cell
 * counts, the offset of the whole block and each child's cell, then takes a new snapshot.
 * preferredSize works apart from this, from the child count and the settings alone, and moves
 * nothing.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(GridLayoutGroup) {}

namespace {

// One enabled element that asks to be ignored is enough; a disabled one has no say.
bool IgnoresLayout(const SceneObject* o) {
  for (LayoutElement* e : o->GetComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout) return true;
  return false;
}

// The order of the result is the order in which cells are handed out. A child without a rect
// transform is left out and so leaves no empty cell.
std::vector<RectTransform*> LayoutChildren(const SceneObject* o) {
  std::vector<RectTransform*> out;
  for (SceneObject* ch : o->children())
    if (ch->activeInHierarchy() && !IgnoresLayout(ch))
      if (RectTransform* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

void SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size) {
  rt->SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace

// With no children the counts still come out as 1, so an empty grid asks for one cell plus
// padding.
float GridLayoutGroup::preferredSize(int axis) const {
  int n = static_cast<int>(LayoutChildren(gameObject()).size());
  int cols = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cols = std::max(1, constraintCount);
    // Rounds up to whole rows: 7 children in 3 columns give ceil(2.332) = 3. The 0.001 keeps a
    // quotient that lands a hair above a whole number from adding an empty row.
    rows = std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cols) - 0.001f)));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    cols = std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(rows) - 0.001f)));
  } else {
    // Without a constraint the grid is taken as nearly square, whatever the rectangle's width: 7
    // children give ceil(2.65) = 3 columns and 3 rows.
    cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    rows = std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cols) - 0.001f)));
  }
  // Gaps lie between cells, one fewer than the cells: 3 columns of 100 with spacing 10 need 320
  // plus padding.
  if (axis == 0) return padding.horizontal() + cols * cellSize.x + (cols - 1) * spacing.x;
  return padding.vertical() + rows * cellSize.y + (rows - 1) * spacing.y;
}

// Holds what a placement can change, so comparing two of these shows whether other code touched
// the child. The z of the position is not part of it.
GridLayoutGroup::Placed GridLayoutGroup::PlacedNow(const RectTransform* rt) {
  const Vector3& p = rt->transform().localPosition;
  return {rt, rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->sizeDelta(), {p.x, p.y}};
}

GridLayoutGroup::Settings GridLayoutGroup::settings() const {
  return {padding,   cellSize,       spacing,    startCorner,
          startAxis, childAlignment, constraint, constraintCount};
}

void GridLayoutGroup::SetLayout() {
  RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  auto children = LayoutChildren(gameObject());
  int n = static_cast<int>(children.size());
  // Besides having nothing to place, n must be at least 1 for the clamps below, whose upper bound
  // may not fall under 1.
  if (n == 0) return;
  Rect selfRect = self->rect();
  Settings now = settings();
  // Unchanged settings, rectangle and children (none moved or resized by other code since):
  // the cells are where they are.
  if (laidOut_ && now == lastSettings_ && selfRect == lastRect_ &&
      lastPlaced_.size() == children.size() &&
      std::equal(children.begin(), children.end(), lastPlaced_.begin(),
                 [](const RectTransform* rt, const Placed& p) { return PlacedNow(rt) == p; }))
    return;
  Vector2 size = selfRect.size();

  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    // At least one cell along the free axis, also when the count exceeds the children.
    cellCountY =
        std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellCountX) - 0.001f)));
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    cellCountX =
        std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellCountY) - 0.001f)));
  } else {
    // One spacing is added to the width because the last cell needs no gap after it: 320 wide,
    // cells of 100 and spacing 10 give 330 / 110 = 3. A step of zero or less cannot be divided by,
    // so the count becomes unlimited and is clamped to the children later.
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.x - padding.horizontal() + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.y - padding.vertical() + spacing.y + 0.001f) /
                                       (cellSize.y + spacing.y))));
  }
  // The corner's value splits into two flags: the remainder is 1 for the right corners, the
  // quotient is 1 for the lower ones. LowerLeft (2) gives 0 and 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Cuts the counts down to the cells in use, which alignment and mirroring need. With 7
    // children and room for 10 per row, the block is 7 wide and 1 high, not 10 wide.
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1,
                         static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1,
                         static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis))));
  }
  Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                   actualY * cellSize.y + (actualY - 1) * spacing.y};
  // The alignment's value is read as a 3 by 3 table, row by row, giving factors 0, 0.5 or 1. Value
  // 5 gives 1 across and 0.5 down.
  int a = static_cast<int>(childAlignment);
  float alignX = (a % 3) * 0.5f, alignY = (a / 3) * 0.5f;
  // The factor shares out the space left after block and padding: 500 wide with a block of 320 and
  // factor 0.5 starts 90 in from the left padding.
  Vector2 start{padding.left + (size.x - required.x - padding.horizontal()) * alignX,
                padding.top + (size.y - required.y - padding.vertical()) * alignY};
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      // Fills one line along the start axis before the next: with 3 per row, child 4 lands in
      // column 1, row 1.
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors within the used cells: with 3 columns in use, column 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
  laidOut_ = true;
  // The snapshot must be taken after the loop above, since it has to hold the values just written.
  // Taken before, it would differ from the children on the next call and force another layout.
  lastSettings_ = now;
  lastRect_ = selfRect;
  lastPlaced_.clear();
  for (const RectTransform* rt : children) lastPlaced_.push_back(PlacedNow(rt));
}

}  // namespace gb
