/*
 * Checks rectangle placement and the grid layout in a running test app, mostly by world corners in
 * screen pixels. The scenes are built inside registered callbacks, then the app is started and
 * frames are stepped by hand, because queued changes are placed in a frame. The expected numbers
 * rest on a canvas of 1080 x 1920 with its centre at (540, 960). Some tests read a transform
 * directly after a frame, while others read through anchoredPosition() or GetWorldCorners(), which
 * resolve the chain themselves.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/screen.h"
#include "engine/testing/ui_test_scene.h"
#include "engine/ui/grid_layout_group.h"

namespace gb {
namespace {

using testing::MakeCanvas;
using testing::TestApp;

// One row of the placement table: the five layout inputs, then the results expected from them. The
// world corners hold in pixels only on the 1080 x 1920 canvas.
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedRect;           // local
  Vector2 worldMin, worldMax;  // bottom-left and top-right corners in screen pixels
  Vector2 offsetMin, offsetMax;
};

class RectTransformTest : public ::testing::TestWithParam<RectCase> {};

// TopRightPivot, traced: anchors (1, 1) put the reference at (1080, 1920), and anchored (-5, -5)
// puts the pivot at (1075, 1915), which is also worldMax. A size of 100 gives worldMin (975,
// 1815). offsetMin is -5 - 100 = -105 and offsetMax stays -5.
TEST_P(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  const RectCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    SceneObject* canvas = MakeCanvas();
    RectTransform* rt = SceneObject::Create("R", canvas)->AddComponent<RectTransform>();
    // The setters run one by one while the scene is being built, so the final values have to give
    // the expected result whatever the steps between them did.
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
  });
  TestApp app(&scenes);
  app.Start();
  RectTransform* rt = app.engine().Find("Canvas/R")->GetComponent<RectTransform>();
  EXPECT_EQ(rt->rect(), c.expectedRect);
  Vector3 w[4];
  rt->GetWorldCorners(w);
  EXPECT_EQ(Vector2(w[0]), c.worldMin);
  // The second and fourth corners mix the x of one expected corner with the y of the other, which
  // pins down the order bottom-left, top-left, top-right, bottom-right.
  EXPECT_EQ(Vector2(w[1]), (Vector2{c.worldMin.x, c.worldMax.y}));
  EXPECT_EQ(Vector2(w[2]), c.worldMax);
  EXPECT_EQ(Vector2(w[3]), (Vector2{c.worldMax.x, c.worldMin.y}));
  EXPECT_EQ(rt->offsetMin(), c.offsetMin);
  EXPECT_EQ(rt->offsetMax(), c.offsetMax);
  // The anchored position must come back as it was set, although the layout has written the
  // transform since.
  EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
}

// HorizontalBandBottomPivot stretches on x only: half of 1080 plus sizeDelta 0 is 540 wide, from
// 270 to 810. On y the anchors coincide at 960, and -30 with a bottom pivot gives 930 to 990.
// StretchedWithMargins has negative sizeDelta, so (-20, -40) leaves margins of 10 and 20 on each
// side.
INSTANTIATE_TEST_SUITE_P(Table, RectTransformTest,
                         ::testing::Values(RectCase{"Centred",
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {0.5f, 0.5f},
                                                    {100, 50},
                                                    {0, 0},
                                                    {-50, -25, 100, 50},
                                                    {490, 935},
                                                    {590, 985},
                                                    {-50, -25},
                                                    {50, 25}},
                                           RectCase{"BottomLeft",
                                                    {0, 0},
                                                    {0, 0},
                                                    {0, 0},
                                                    {200, 100},
                                                    {10, 20},
                                                    {0, 0, 200, 100},
                                                    {10, 20},
                                                    {210, 120},
                                                    {10, 20},
                                                    {210, 120}},
                                           RectCase{"StretchedWithMargins",
                                                    {0, 0},
                                                    {1, 1},
                                                    {0.5f, 0.5f},
                                                    {-20, -40},
                                                    {0, 0},
                                                    {-530, -940, 1060, 1880},
                                                    {10, 20},
                                                    {1070, 1900},
                                                    {10, 20},
                                                    {-10, -20}},
                                           RectCase{"TopRightPivot",
                                                    {1, 1},
                                                    {1, 1},
                                                    {1, 1},
                                                    {100, 100},
                                                    {-5, -5},
                                                    {-100, -100, 100, 100},
                                                    {975, 1815},
                                                    {1075, 1915},
                                                    {-105, -105},
                                                    {-5, -5}},
                                           RectCase{"HorizontalBandBottomPivot",
                                                    {0.25f, 0.5f},
                                                    {0.75f, 0.5f},
                                                    {0.5f, 0},
                                                    {0, 60},
                                                    {0, -30},
                                                    {-270, 0, 540, 60},
                                                    {270, 930},
                                                    {810, 990},
                                                    {0, -30},
                                                    {0, 30}}),
                         [](const ::testing::TestParamInfo<RectCase>& i) { return i.param.name; });

// Shared scene: a centred 400 x 400 panel whose 50 x 50 child hangs on the top-right corner. The
// child's reference is (200, 200) in the panel, so anchored (-25, -25) stands at local (175, 175)
// and fits exactly into the corner.
struct RectLayoutTest : ::testing::Test {
  SceneRegistry scenes;
  void SetUp() override {
    scenes.Register("S", 0, [] {
      SceneObject* canvas = MakeCanvas();
      RectTransform* panel = SceneObject::Create("Panel", canvas)->AddComponent<RectTransform>();
      panel->SetSizeDelta({400, 400});
      RectTransform* child =
          SceneObject::Create("Child", panel->gameObject())->AddComponent<RectTransform>();
      child->SetAnchors({1, 1}, {1, 1});
      child->SetSizeDelta({50, 50});
      child->SetAnchoredPosition({-25, -25});
    });
  }
};

TEST_F(RectLayoutTest, AnchoredPositionIsKeptWhenTheParentResizesAndFollowsMovesByOtherCode) {
  TestApp app(&scenes);
  app.Start();
  auto* panel = app.engine().Find("Canvas/Panel")->GetComponent<RectTransform>();
  auto* child = app.engine().Find("Canvas/Panel/Child")->GetComponent<RectTransform>();
  // The panel's centre is (540, 960), half its size is 200, and the child sits 25 inside the
  // corner: (715, 1135).
  EXPECT_EQ(child->transform().position(), (Vector3{540 + 200 - 25, 960 + 200 - 25, 0}));
  // Widening by 200 moves the right edge by 100, as the panel's pivot is its centre; the child has
  // to follow to x 815.
  panel->SetSizeDelta({600, 400});
  app.Frames(1);
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-25, -25}));
  EXPECT_EQ(child->transform().position(), (Vector3{540 + 300 - 25, 960 + 200 - 25, 0}));
  // A move by world position becomes the new anchored position.
  child->transform().SetPosition({100, 200, 0});
  // The top-right corner of the widened panel is at (540 + 300, 960 + 200) = (840, 1160), and the
  // anchored position is the distance from there.
  EXPECT_EQ(child->anchoredPosition(), (Vector2{100 - 840, 200 - 1160}));
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-740, -960}));
  // A frame after the move must not pull the child back to its old place.
  app.Frames(1);
  EXPECT_EQ(child->transform().position(), (Vector3{100, 200, 0}));
  // Changing the anchors keeps the anchored position.
  child->SetAnchors({0, 0}, {0, 0});
  // This read resolves the chain, so the local position checked next is current without a frame.
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-740, -960}));
  // Anchors (0, 0) move the reference to the panel's lower-left corner, (-300, -200) in its local
  // space, and the kept (-740, -960) is added to it.
  EXPECT_EQ(child->transform().localPosition, (Vector3{-300 - 740, -200 - 960, 0}));
}

// Each frame places only what changed; a move made frames before a change still counts against
// the layout it was made in.
TEST_F(RectLayoutTest, ChangesMadeFramesApartArePlacedAsTheyHappened) {
  TestApp app(&scenes);
  app.Start();
  SceneObject* panelObject = app.engine().Find("Canvas/Panel");
  auto* panel = panelObject->GetComponent<RectTransform>();
  auto* child = app.engine().Find("Canvas/Panel/Child")->GetComponent<RectTransform>();
  // Moved by other code, then idle frames, then the panel grows by 200: the child keeps its
  // distance to the top-right corner.
  child->transform().localPosition = {150, 150, 0};
  // Nothing has changed the layout in these frames, so the moved child has to stay where it is.
  app.Frames(3);
  EXPECT_EQ(child->transform().localPosition, (Vector3{150, 150, 0}));
  // This setter is what turns the earlier move into an anchored position: 150 - 200 = -50 against
  // the old panel. The new reference (300, 200) then gives (250, 150).
  panel->SetSizeDelta({600, 400});
  app.Frames(1);
  EXPECT_EQ(child->transform().localPosition, (Vector3{250, 150, 0}));
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, -50}));

  // Re-parented without keeping the world position: placed at the same anchored position in
  // its new parent at the next frame.
  SceneObject* other = testing::MakeRect("Other", app.engine().Find("Canvas"), {0, 0}, {100, 80});
  app.Frames(1);
  // Passing false leaves the local position alone, so the layout does not see a move and the
  // anchored (-50, -50) goes along to the new parent.
  child->gameObject()->SetParent(other, false);
  app.Frames(1);
  // The top-right reference of a centred 100 x 80 rectangle is (50, 40), which gives (0, -10).
  EXPECT_EQ(child->transform().localPosition, (Vector3{50 - 50, 40 - 50, 0}));

  // Resized while inactive: placed when activated again.
  child->gameObject()->SetParent(panelObject, false);
  app.Frames(1);
  panelObject->SetActive(false);
  // While the panel is inactive KeepMovesBelow returns at once, so this changes the size without
  // touching the child's anchored position.
  panel->SetSizeDelta({200, 400});
  app.Frames(2);
  panelObject->SetActive(true);
  app.Frames(1);
  // The panel is now 200 x 400 with its reference at (100, 200), so the child stands at (50, 150).
  EXPECT_EQ(child->transform().localPosition, (Vector3{100 - 50, 200 - 50, 0}));

  // A new screen size reaches a rectangle that fills its parent through the root canvas.
  RectTransform* fill =
      SceneObject::Create("Fill", app.engine().Find("Canvas"))->AddComponent<RectTransform>();
  fill->Stretch();
  auto* stamp = SceneObject::Create("Stamp", fill->gameObject())->AddComponent<RectTransform>();
  // With the default centre pivot and a zero anchored position, the stamp's world position is the
  // top-right corner of the fill, and so of the screen.
  stamp->SetAnchors({1, 1}, {1, 1});
  app.Frames(1);
  EXPECT_EQ(stamp->transform().position(), (Vector3{1080, 1920, 0}));
  // No rectangle is touched here: the new height has to pass from the root canvas through the fill
  // to the stamp, which drops from y 1920 to 1440.
  Screen::SetResolution(1080, 1440);
  app.Frames(1);
  EXPECT_EQ(stamp->transform().position(), (Vector3{1080, 1440, 0}));
  EXPECT_EQ(fill->rect().size(), (Vector2{1080, 1440}));
}

// A rectangle made under a switched-off layer is laid out only when the layer is switched on; a
// move made before that (a world position, as a copy on a hidden layer gets) is kept.
struct InactiveLayerCase {
  const char* name;
  bool wholeCanvasOff;  // else a panel of an active canvas
};
struct RectUnderInactiveLayerTest : ::testing::TestWithParam<InactiveLayerCase> {};

// The piece is created and moved while it is inactive in the hierarchy, so the layout has not
// placed it yet. Its position differs from lastWritten_ at the first placement and must be taken
// as its anchored position, not overwritten. Both cases switch off something above the piece,
// either its direct parent or the canvas over that.
TEST_P(RectUnderInactiveLayerTest, AMoveBeforeTheFirstLayoutIsKeptOnActivation) {
  SceneObject* switched = nullptr;
  SceneObject* layer = nullptr;
  SceneRegistry scenes;
  scenes.Register("S", 0, [&] {
    SceneObject* canvas = MakeCanvas();
    layer = testing::MakeRect("Layer", canvas, {100, 0}, {400, 400});
    switched = GetParam().wholeCanvasOff ? canvas : layer;
    // Switched off while the scene is built, so the piece added later never sees an active layer
    // before its move.
    switched->SetActive(false);
  });
  TestApp app(&scenes);
  app.Start();
  app.Frames(1);
  SceneObject* piece = SceneObject::Create("Piece", layer);
  piece->AddComponent<RectTransform>()->SetSizeDelta({50, 50});
  piece->transform().SetPosition({300, 700, 0});
  // Frames pass while the layer is off and must leave the position alone.
  app.Frames(2);
  EXPECT_EQ(piece->transform().position(), (Vector3{300, 700, 0}));
  switched->SetActive(true);
  app.Frames(1);
  EXPECT_EQ(piece->transform().position(), (Vector3{300, 700, 0}));
  // Against the centre of the layer, at (640, 960).
  EXPECT_EQ(piece->GetComponent<RectTransform>()->anchoredPosition(), (Vector2{-340, -260}));
  // From then on the layout holds it like any other rectangle.
  layer->GetComponent<RectTransform>()->SetSizeDelta({600, 400});
  app.Frames(1);
  // The piece hangs on the layer's centre, which stays at (640, 960) when the layer widens, so the
  // piece must not move.
  EXPECT_EQ(piece->transform().position(), (Vector3{300, 700, 0}));
}

// The case name becomes part of the test name, so a failure tells which level was switched off.
INSTANTIATE_TEST_SUITE_P(Table, RectUnderInactiveLayerTest,
                         ::testing::Values(InactiveLayerCase{"InactivePanel", false},
                                           InactiveLayerCase{"InactiveCanvas", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The panel covers x 340 to 740 and y 760 to 1160, and the numbers below are measured from those
// edges. The steps build on each other, each starting from the rectangle the last one left.
TEST_F(RectLayoutTest, SizeAndInsetHelpersAndOffsets) {
  TestApp app(&scenes);
  app.Start();
  auto* child = app.engine().Find("Canvas/Panel/Child")->GetComponent<RectTransform>();
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 80);
  // The Left call set only the x axis, and this one must leave that alone while it sets y.
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 40);
  Vector3 w[4];
  child->GetWorldCorners(w);
  // Left inset 10 and size 80 span x 350 to 430; top inset 20 and size 40 span y 1140 down to
  // 1100.
  EXPECT_EQ(Vector2(w[1]), (Vector2{340 + 10, 1160 - 20}));  // top-left
  EXPECT_EQ(Vector2(w[3]), (Vector2{340 + 90, 1160 - 60}));  // bottom-right
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  // With the anchors spanning the panel, the two offsets fix all four edges, whatever size and
  // position were left from before.
  child->SetOffsetMin({5, 6});
  child->SetOffsetMax({-7, -8});
  // 400 - 5 - 7 = 388 wide and 400 - 6 - 8 = 386 high.
  EXPECT_EQ(child->rect().size(), (Vector2{388, 386}));
  child->GetWorldCorners(w);
  // The lower-left corner is the panel's (340, 760) plus (5, 6).
  EXPECT_EQ(Vector2(w[0]), (Vector2{345, 766}));
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(child->rect().width, 100);
  // The anchors still span the full 400, so a width of 100 is stored as 100 - 400.
  EXPECT_EQ(child->sizeDelta().x, -300);
}

// One grid setup and where its children should land. The expected y values are zero or negative,
// because they are measured downwards from the grid's top edge.
struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  Vector2 expectedTopLeft[4];  // of the first four children, relative to the grid's top-left
};

class UiGridLayoutTest : public ::testing::TestWithParam<GridCase> {};

// Cells of 100 x 50 with spacing (10, 5) repeat every 110 across and 55 down. Padding puts the
// first one at (5, -7), so the next column starts at 115 and the next row at -62.
TEST_P(UiGridLayoutTest, ChildrenFillTheCellsInOrder) {
  const GridCase& c = GetParam();
  SceneRegistry scenes;
  scenes.Register("S", 0, [&c] {
    SceneObject* canvas = MakeCanvas();
    RectTransform* grid = SceneObject::Create("Grid", canvas)->AddComponent<RectTransform>();
    grid->SetSizeDelta({400, 400});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->padding.left = 5;
    g->padding.top = 7;
    g->startCorner = c.corner;
    g->startAxis = c.axis;
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    g->childAlignment = c.alignment;
    for (int i = 0; i < 5; ++i)
      SceneObject::Create("Item" + std::to_string(i), grid->gameObject())
          ->AddComponent<RectTransform>();
    SceneObject::Create("Hidden", grid->gameObject())->AddComponent<RectTransform>();
    grid->gameObject()->FindChild("Hidden")->SetActive(false);
  });
  TestApp app(&scenes);
  app.Start();
  // The grid is a centred 400 x 400 rectangle, so its top-left corner is at (340, 1160).
  Vector2 gridTopLeft{540 - 200, 960 + 200};
  for (int i = 0; i < 4; ++i) {
    auto* rt = app.engine().Find("Grid/Item" + std::to_string(i))->GetComponent<RectTransform>();
    Vector3 w[4];
    rt->GetWorldCorners(w);
    Vector2 tl = Vector2(w[1]) - gridTopLeft;
    EXPECT_EQ(tl, c.expectedTopLeft[i]) << "child " << i;
    // The items start at the default 100 x 100, so a height of 50 shows that the grid sizes its
    // children as well as placing them.
    EXPECT_EQ(rt->rect().size(), (Vector2{100, 50}));
  }
}

using C = GridLayoutGroup::Corner;
using A = GridLayoutGroup::Axis;
using K = GridLayoutGroup::Constraint;
// UpperRightStart fills each row from the right, but UpperLeft alignment keeps the block at the
// left padding, so the first child is at 115 and the second at 5. VerticalAxis goes down a column
// before moving on, which puts the second child at -62 and the third in the next column.
INSTANTIATE_TEST_SUITE_P(
    Table, UiGridLayoutTest,
    ::testing::Values(
        // 400 wide: (400 - 5 + 10) / 110 = 3 columns.
        GridCase{"Flexible",
                 C::UpperLeft,
                 A::Horizontal,
                 K::Flexible,
                 0,
                 TextAnchor::UpperLeft,
                 {{5, -7}, {115, -7}, {225, -7}, {5, -62}}},
        GridCase{"TwoColumns",
                 C::UpperLeft,
                 A::Horizontal,
                 K::FixedColumnCount,
                 2,
                 TextAnchor::UpperLeft,
                 {{5, -7}, {115, -7}, {5, -62}, {115, -62}}},
        GridCase{"UpperRightStart",
                 C::UpperRight,
                 A::Horizontal,
                 K::FixedColumnCount,
                 2,
                 TextAnchor::UpperLeft,
                 {{115, -7}, {5, -7}, {115, -62}, {5, -62}}},
        GridCase{"VerticalAxis",
                 C::UpperLeft,
                 A::Vertical,
                 K::FixedRowCount,
                 2,
                 TextAnchor::UpperLeft,
                 {{5, -7}, {5, -62}, {115, -7}, {115, -62}}},
        // Two columns of 210 centred in 395 (after the left padding): 5 + 92.5.
        GridCase{"Centred",
                 C::UpperLeft,
                 A::Horizontal,
                 K::FixedColumnCount,
                 2,
                 TextAnchor::UpperCenter,
                 {{97.5f, -7}, {207.5f, -7}, {97.5f, -62}, {207.5f, -62}}},
        // More rows than children: they still form one column.
        GridCase{"RowsBeyondChildren",
                 C::UpperLeft,
                 A::Horizontal,
                 K::FixedRowCount,
                 10000,
                 TextAnchor::UpperLeft,
                 {{5, -7}, {5, -62}, {5, -117}, {5, -172}}}),
    [](const ::testing::TestParamInfo<GridCase>& i) { return i.param.name; });

// The grid places its children again whenever anything it reads or wrote has changed since,
// however many idle frames lie between.
TEST(UiGridLayoutFramesTest, ChangesAfterIdleFramesArePlacedAgain) {
  SceneRegistry scenes;
  scenes.Register("S", 0, [] {
    SceneObject* canvas = MakeCanvas();
    RectTransform* panel = SceneObject::Create("Panel", canvas)->AddComponent<RectTransform>();
    panel->SetSizeDelta({400, 400});
    RectTransform* grid =
        SceneObject::Create("Grid", panel->gameObject())->AddComponent<RectTransform>();
    // The grid fills the panel, so resizing the panel later in the test changes the grid's width
    // too.
    grid->Stretch();
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    for (int i = 0; i < 4; ++i)
      SceneObject::Create("Item" + std::to_string(i), grid->gameObject())
          ->AddComponent<RectTransform>();
  });
  TestApp app(&scenes);
  app.Start();
  auto item = [&app](int i) {
    return app.engine().Find("Grid/Item" + std::to_string(i))->GetComponent<RectTransform>();
  };
  // Relative to the grid's top-left corner.
  auto topLeft = [&app, &item](int i) {
    // Measuring from the grid's own corner keeps the expected values valid when the panel grows
    // and that corner moves on the screen.
    Vector3 w[4], g[4];
    item(i)->GetWorldCorners(w);
    app.engine().Find("Canvas/Panel/Grid")->GetComponent<RectTransform>()->GetWorldCorners(g);
    return Vector2(w[1]) - Vector2(g[1]);
  };
  auto* grid = app.engine().Find("Canvas/Panel/Grid")->GetComponent<GridLayoutGroup>();
  // 400 / 100 gives four columns, so the fourth item ends the first row at x 300.
  EXPECT_EQ(topLeft(3), (Vector2{300, 0}));

  // Moved and resized by other code: back in its cell at the next frame.
  app.Frames(3);
  // A rectangle outside a grid would keep this move as its new anchored position; here the grid
  // has to win and put the item back at x 100.
  item(1)->transform().localPosition = {7, 9, 0};
  app.Frames(1);
  EXPECT_EQ(topLeft(1), (Vector2{100, 0}));
  app.Frames(3);
  // This time the size is changed, not the place, and the cell size must be restored.
  item(2)->SetSizeDelta({30, 30});
  app.Frames(1);
  EXPECT_EQ(item(2)->rect().size(), (Vector2{100, 50}));

  // A new cell size, a deactivated child, a new child.
  grid->cellSize = {200, 50};
  app.Frames(1);
  // Cells 200 wide leave two columns in 400: item 1 ends the first row and item 2 starts the
  // second at y -50.
  EXPECT_EQ(topLeft(1), (Vector2{200, 0}));
  EXPECT_EQ(topLeft(2), (Vector2{0, -50}));
  item(0)->gameObject()->SetActive(false);
  app.Frames(1);
  // With item 0 inactive the others close the gap, so item 1 takes the first cell.
  EXPECT_EQ(topLeft(1), (Vector2{0, 0}));
  SceneObject::Create("Item4", grid->gameObject())->AddComponent<RectTransform>();
  app.Frames(2);
  // Items 1, 2, 3 and 4 are active now, so the new one takes the fourth cell: second column,
  // second row.
  EXPECT_EQ(topLeft(4), (Vector2{200, -50}));

  // The grid's rectangle grows with its parent: three columns fit.
  app.engine().Find("Canvas/Panel")->GetComponent<RectTransform>()->SetSizeDelta({600, 400});
  app.Frames(1);
  // 600 / 200 gives three columns: items 1, 2 and 3 fill the first row, with item 3 at x 400, and
  // item 4 starts the second.
  EXPECT_EQ(topLeft(3), (Vector2{400, 0}));
  EXPECT_EQ(topLeft(4), (Vector2{0, -50}));
}

}  // namespace
}  // namespace gb
