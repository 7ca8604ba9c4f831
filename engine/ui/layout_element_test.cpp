/*
 * Checks that a grid gives no cell to a child whose enabled LayoutElement ignores layout, and that
 * switching the element off brings the child back. Places are compared as offsets from the grid's
 * top-left corner, first after the start and then one frame after the change.
 */
#include "engine/ui/layout_element.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_scene.h"
#include "engine/ui/grid_layout_group.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::TestApp;

// Corner 1 is the top-left one. The path must name an existing object.
Vector2 TopLeft(TestApp& app, const std::string& path) {
  Vector3 w[4];
  app.engine().Find(path)->GetComponent<RectTransform>()->GetWorldCorners(w);
  return Vector2(w[1]);
}

TEST(LayoutElementTest, TheGridSkipsChildrenThatIgnoreLayout) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    RectTransform* grid = SceneObject::Create("Grid", canvas)->AddComponent<RectTransform>();
    grid->SetSizeDelta({400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    auto item = [&](const char* name) {
      return SceneObject::Create(name, grid->gameObject())->AddComponent<RectTransform>();
    };
    item("A");
    // Its size and position match no cell, so being laid out by the grid would show.
    RectTransform* free = item("Free");  // keeps its own place and size
    free->SetSizeDelta({30, 30});
    free->SetAnchoredPosition({150, -150});
    free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    item("B");
    // A switched-off element does not take its child out.
    auto* off = item("C")->gameObject()->AddComponent<LayoutElement>();
    off->ignoreLayout = true;
    off->SetEnabled(false);
    item("D")->gameObject()->AddComponent<LayoutElement>();  // ignoreLayout false
  });
  TestApp app(&scenes);
  app.Start();
  // The grid is 400 wide and high around the screen's centre, and y grows upwards.
  Vector2 gridTopLeft{540 - 200, 960 + 200};
  EXPECT_EQ(TopLeft(app, "Grid/A") - gridTopLeft, (Vector2{0, 0}));
  // B takes the second cell, as if Free were not there.
  EXPECT_EQ(TopLeft(app, "Grid/B") - gridTopLeft, (Vector2{100, 0}));
  EXPECT_EQ(TopLeft(app, "Grid/C") - gridTopLeft, (Vector2{0, -50}));
  EXPECT_EQ(TopLeft(app, "Grid/D") - gridTopLeft, (Vector2{100, -50}));
  auto* free = app.engine().Find("Grid/Free")->GetComponent<RectTransform>();
  EXPECT_EQ(free->rect().size(), (Vector2{30, 30}));
  EXPECT_EQ(free->anchoredPosition(), (Vector2{150, -150}));
  // Four children in two columns: two rows.
  auto* g = app.engine().Find("Grid")->GetComponent<GridLayoutGroup>();
  // Along the vertical axis, 2 rows of 50. Counting Free would make it three rows and 150.
  EXPECT_EQ(g->preferredSize(1), 100);

  // Switching the element off puts the child back in the grid, in its sibling order.
  app.engine().Find("Grid/Free")->GetComponent<LayoutElement>()->SetEnabled(false);
  // The layout runs again within this frame.
  app.Frames(1);
  // The order is now A, Free, B, so Free takes the second column and B moves to the next row. The
  // grid also replaces Free's own size with the cell's.
  EXPECT_EQ(TopLeft(app, "Grid/Free") - gridTopLeft, (Vector2{100, 0}));
  EXPECT_EQ(TopLeft(app, "Grid/B") - gridTopLeft, (Vector2{0, -50}));
  EXPECT_EQ(free->rect().size(), (Vector2{100, 50}));
}

}  // namespace
}  // namespace gb
