// Pointer input and stroke recording on the sample paint screen, driven by a player's fingers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/texture_2d.h"
#include "painting/daub_canvas_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/testing/demo_app.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using gb::Vector2;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

std::shared_ptr<gb::Texture2D> Dot() {
  auto t = std::make_shared<gb::Texture2D>(1, 1);
  t->SetPixels32({{255, 255, 255, 255}});
  t->Apply();
  return t;
}

// Moves between screen points land within a rounding of the texel centres.
void ExpectTexels(const std::vector<Vector2>& seen, const std::vector<Vector2>& want) {
  ASSERT_EQ(seen.size(), want.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_NEAR(seen[i].x, want[i].x, 1e-3) << i;
    EXPECT_NEAR(seen[i].y, want[i].y, 1e-3) << i;
  }
}

// Brush 1 with a one-texel brush image, so that each stamp shows where it fell.
void DotBrush(testing::DemoApp& d) {
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  d.canvas().customBrush = Dot();
  d.canvas().ReadCurrentCustomBrush();
}

TEST(CanvasInputTest, AStrokeIsRecordedAsOneStepWithItsSettingsAndTexels) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  d.Stroke({{100, 100}, {108, 100}, {116, 104}});
  ASSERT_EQ(d.undo().stepCount(), 1);
  EXPECT_FALSE(d.canvas().drawUndoStep);
  const UStep& s = *d.undo().steps->back();
  EXPECT_EQ(s.type, BitmapStroke);
  EXPECT_EQ(s.brushMode, BrushProperties::Default);
  EXPECT_EQ(s.drawMode, DrawMode::CustomBrush);
  EXPECT_EQ(s.paintColor.b, 1.0f);
  EXPECT_EQ(s.brushWidth, 16);
  EXPECT_EQ(s.brushTexture, d.canvas().customBrush);
  EXPECT_FALSE(s.touchCoordinates);
  ExpectTexels(s.drawCoordinates, {{100.5f, 100.5f}, {108.5f, 100.5f}, {116.5f, 104.5f}});
  EXPECT_EQ(d.Shown(116, 104), kBlue);
}

// The fill runs again every frame the finger stays, and each frame records a texel.
TEST(CanvasInputTest, AHeldFillFillsAndRecordsEveryFrame) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUppFlooodFillBrush"));
  int fills = d.app().LogCount("FloodFill");
  d.gestures().Hold(d.ScreenOf(500, 500), 4);
  EXPECT_EQ(d.app().LogCount("FloodFill") - fills, 4);
  ASSERT_EQ(d.undo().stepCount(), 1);
  EXPECT_EQ(d.undo().steps->back()->type, FloodFillStep);
  EXPECT_EQ(d.undo().steps->back()->drawCoordinates.size(), 4u);
  // The blue square inside the outline; the outline and the outside stay.
  EXPECT_EQ(d.Shown(264, 264), kBlue);
  EXPECT_EQ(d.Shown(759, 759), kBlue);
  EXPECT_EQ(d.Shown(263, 500), Color32(0, 0, 0, 255));
  EXPECT_EQ(d.Shown(100, 100), kWhite);
}

// With one touch down, a jump of more than brushSize / 2 between frames is joined; with the
// mouse and no touch it never is.
TEST(CanvasInputTest, JumpsAreJoinedOnlyAboveHalfTheBrushSizeAndOnlyForATouch) {
  {
    testing::DemoApp d;
    DotBrush(d);
    d.Stroke({{100, 100}, {113, 100}});
    EXPECT_EQ(d.Shown(112, 100), kBlue);  // texel 12 of the joining walk
    EXPECT_EQ(d.Shown(111, 100), kWhite);
  }
  {
    // 12 texels: not joined, so the end texel is blended once.
    testing::DemoApp d;
    DotBrush(d);
    d.canvas().useAdditiveColors = true;
    d.Stroke({{100, 100}, {112, 100}});
    EXPECT_EQ(d.Shown(112, 100), Color32(127, 127, 255, 255));
  }
  {
    testing::DemoApp d;
    DotBrush(d);
    d.app().engine().input().simulateTouches = false;
    d.Stroke({{100, 100}, {140, 100}});
    EXPECT_EQ(d.Shown(100, 100), kBlue);
    EXPECT_EQ(d.Shown(140, 100), kBlue);
    EXPECT_EQ(d.Shown(112, 100), kWhite);
  }
}

// A finger held still stamps once without additive colours; with them the colour builds up.
TEST(CanvasInputTest, AHeldStillFingerStampsAgainOnlyWithAdditiveColours) {
  testing::DemoApp d;
  DotBrush(d);
  uint64_t uploads = d.canvas().tex->updateCount();
  d.gestures().Hold(d.ScreenOf(300, 300), 6);
  EXPECT_EQ(d.canvas().tex->updateCount(), uploads + 1);
  d.canvas().useAdditiveColors = true;
  d.canvas().paintColor = {0, 0, 0, 255};
  d.gestures().Hold(d.ScreenOf(400, 300), 2);
  EXPECT_EQ(d.Shown(400, 300), Color32(63, 63, 63, 255));
}

// The first press after a preset button, or on the texel where the last stroke ended, stamps.
TEST(CanvasInputTest, APressAlwaysStamps) {
  testing::DemoApp d;
  DotBrush(d);
  d.Dab(300, 300);  // right after the button
  EXPECT_EQ(d.Shown(300, 300), kBlue);
  d.canvas().paintColor = {0, 160, 0, 255};
  d.Dab(300, 300);
  EXPECT_EQ(d.Shown(300, 300), Color32(0, 160, 0, 255));
  EXPECT_EQ(d.undo().stepCount(), 2);
}

// A stroke left open is handed over when the next one begins, not merged into it.
TEST(CanvasInputTest, AStrokeLeftOpenIsHandedOverBeforeTheNextOne) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  gb::Gestures g = d.gestures();
  g.Down(d.ScreenOf(100, 100));
  g.MoveAlong(d.ScreenOf(100, 100), d.ScreenOf(105, 100), 1);
  d.canvas().drawEnabled = false;
  g.Up(d.ScreenOf(105, 100));
  d.canvas().drawEnabled = true;
  d.Stroke({{200, 200}, {205, 200}});
  ASSERT_EQ(d.undo().stepCount(), 2);
  EXPECT_EQ(d.undo().steps->at(0)->drawCoordinates.size(), 2u);
  EXPECT_EQ(d.undo().steps->at(1)->drawCoordinates.size(), 2u);

  // Two fingers lifted in one frame leave the step open; the next press hands it over.
  gb::InputState& input = d.app().engine().input();
  g.Down(d.ScreenOf(300, 300), 0);
  g.Down(d.ScreenOf(600, 600), 1);
  input.PointerUp(d.ScreenOf(300, 300), 0);
  input.PointerUp(d.ScreenOf(600, 600), 1);
  d.app().Frames(1);
  EXPECT_TRUE(d.canvas().drawUndoStep);
  d.Dab(400, 400);
  ASSERT_EQ(d.undo().stepCount(), 4);
  EXPECT_EQ(d.undo().steps->at(2)->drawCoordinates.size(), 1u);
}

// A press with the lock area on builds it where the finger lands and switches multi-touch off;
// off the canvas it does nothing at all.
TEST(CanvasInputTest, ALockPressBuildsTheLockAreaFromTheMaskImage) {
  testing::DemoApp d;
  DotBrush(d);
  ASSERT_TRUE(d.Press("ToogleLockMask"));
  EXPECT_TRUE(d.canvas().lockMaskPixels.empty());
  d.gestures().Tap({10, 10});
  EXPECT_TRUE(d.canvas().lockMaskPixels.empty());
  EXPECT_EQ(d.undo().stepCount(), 0);
  d.Stroke({{270, 500}, {262, 500}, {254, 500}});
  EXPECT_TRUE(d.app().Logged("LockAreaFillWithThresholdMaskOnly"));
  EXPECT_FALSE(gb::Input::multiTouchEnabled());
  EXPECT_EQ(d.Shown(270, 500), kBlue);
  EXPECT_EQ(d.Shown(254, 500), kWhite);  // outside the mask's inner square
  ASSERT_EQ(d.undo().stepCount(), 1);
  ASSERT_EQ(d.undo().steps->back()->lockAreaStarts.size(), 1u);
  EXPECT_EQ(d.undo().steps->back()->lockAreaStarts[0].texel, Vector2(270.5f, 500.5f));
  EXPECT_TRUE(d.canvas().IsRaycastInsideMask({d.ScreenOf(300, 300).x, d.ScreenOf(300, 300).y, 0}));
  EXPECT_FALSE(d.canvas().IsRaycastInsideMask({d.ScreenOf(100, 100).x, d.ScreenOf(100, 100).y, 0}));
  d.canvas().lockMaskPixels.resize(16);  // of another picture: nothing is inside
  EXPECT_FALSE(d.canvas().IsRaycastInsideMask({d.ScreenOf(300, 300).x, d.ScreenOf(300, 300).y, 0}));
}

// A hit on the canvas's right or top edge (u or v = 1) is the last texel, not one past it.
TEST(CanvasInputTest, AHitOnTheFarEdgeIsTheLastTexel) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUppFlooodFillBrush"));
  d.gestures().Tap({1052, 1472});
  EXPECT_LE(d.canvas().pixelUV.x, 1023.0f);
  EXPECT_LE(d.canvas().pixelUV.y, 1023.0f);
  EXPECT_GE(d.canvas().pixelUV.x, 1023.0f);
}

TEST(CanvasInputTest, TheLineToolDrawsSegmentsOnceTheFingerHasMovedABrushSize) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("DrawLine2"));
  d.Stroke({{300, 300}, {312, 300}, {317, 300}, {330, 300}});
  EXPECT_EQ(d.app().LogCount("LINE ON MOUSE DOWN"), 1);
  EXPECT_EQ(d.app().LogCount("LINE ON MOUSE HOLD"), 2);
  EXPECT_EQ(d.app().LogCount("LINE ON MOUSE UP"), 1);
  EXPECT_EQ(d.canvas().brushSize, 10);
  EXPECT_EQ(d.Shown(306, 300), Color32(255, 0, 0, 255));
  ASSERT_EQ(d.undo().stepCount(), 1);
  const UStep& s = *d.undo().steps->back();
  EXPECT_EQ(s.type, LineStroke);
  // The press texel is not recorded; the release texel is.
  ExpectTexels(s.drawCoordinates, {{312.5f, 300.5f}, {330.5f, 300.5f}, {330.5f, 300.5f}});
}

// The edge widens the brush for the stroke; every release takes back exactly that widening, also
// after a press that missed the canvas or a stroke released off it.
TEST(CanvasInputTest, TheLineToolUndoesExactlyItsOwnWidening) {
  testing::DemoApp d;
  DaubCanvas_wok& c = d.canvas();
  c.SetLineBrush(10, 3, gb::Color::red(), c.pattenTexture, Dot());
  gb::Gestures g = d.gestures();
  g.Down(d.ScreenOf(300, 300));
  EXPECT_EQ(c.brushSize, 13);
  EXPECT_EQ(c.drawUndoStep->brushSize, 13);
  g.MoveAlong(d.ScreenOf(300, 300), {10, 10}, 1);
  g.Up({10, 10});
  EXPECT_EQ(c.brushSize, 10);
  EXPECT_EQ(d.undo().stepCount(), 1);
  g.Down({10, 10});
  g.MoveAlong({10, 10}, d.ScreenOf(300, 300), 1);
  g.Up(d.ScreenOf(300, 300));
  EXPECT_EQ(c.brushSize, 10);
}

TEST(CanvasInputTest, MultiTouchPaintsWithEveryFingerIntoOneStep) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  ASSERT_TRUE(d.Press("ToogleMultitouch"));
  ASSERT_TRUE(d.Press("DrawLine2"));
  gb::InputState& input = d.app().engine().input();
  input.PointerDown(d.ScreenOf(200, 200), 0);
  input.PointerDown(d.ScreenOf(600, 600), 1);
  d.app().Frames(1);
  input.PointerMove(d.ScreenOf(230, 200), 0);
  input.PointerMove(d.ScreenOf(630, 600), 1);
  d.app().Frames(1);
  input.PointerUp(d.ScreenOf(230, 200), 0);
  input.PointerUp(d.ScreenOf(630, 600), 1);
  d.app().Frames(2);
  EXPECT_EQ(d.Shown(215, 200), Color32(255, 0, 0, 255));
  EXPECT_EQ(d.Shown(615, 600), Color32(255, 0, 0, 255));
  ASSERT_EQ(d.undo().stepCount(), 1);
  const UStep& s = *d.undo().steps->back();
  EXPECT_EQ(s.type, LineStroke);
  ASSERT_TRUE(s.touchCoordinates);
  ASSERT_EQ(s.touchCoordinates->size(), 2u);
  EXPECT_EQ((*s.touchCoordinates)[0].coordinatesIndex, (std::vector<int>{0, 2}));
  EXPECT_EQ((*s.touchCoordinates)[1].coordinatesIndex, (std::vector<int>{1, 3}));
  EXPECT_EQ(d.app().LogCount("ADD TOUCH COORDINATE FIRST TIME"), 1);
  EXPECT_EQ(d.app().LogCount("ADD TOUCH NEW"), 1);
  EXPECT_EQ(d.app().LogCount("ADD TOUCH COORDINATE EXISTING"), 2);
  EXPECT_EQ(d.canvas().brushSize, 10);
}

// A touch that begins off the canvas stops the handling of every touch in that frame; finger
// ids without a slot are left out.
TEST(CanvasInputTest, TouchesOffTheCanvasOrWithoutASlotPaintNothing) {
  testing::DemoApp d;
  ASSERT_TRUE(d.Press("SetUpBitmapBrushType1"));
  ASSERT_TRUE(d.Press("ToogleMultitouch"));
  gb::InputState& input = d.app().engine().input();
  input.PointerDown({10, 10}, 0);
  input.PointerDown(d.ScreenOf(500, 500), 1);
  d.app().Frames(1);
  EXPECT_EQ(d.Shown(500, 500), kWhite);
  EXPECT_TRUE(d.canvas().wentOutside);
  input.PointerUp({10, 10}, 0);
  input.PointerUp(d.ScreenOf(500, 500), 1);
  d.app().Frames(2);
  d.gestures().Tap(d.ScreenOf(600, 600), 25);
  EXPECT_EQ(d.Shown(600, 600), kWhite);
  d.gestures().Tap(d.ScreenOf(600, 600), 3);
  EXPECT_EQ(d.Shown(600, 600), kBlue);
}

TEST(CanvasInputTest, ImmediateDrawStampsUnderATransformAtOnce) {
  testing::DemoApp d;
  DotBrush(d);
  gb::SceneObject* pen = gb::SceneObject::Create("Pen");
  Vector2 at = d.ScreenOf(700, 700);
  pen->transform().SetPosition({at.x, at.y, 0});
  d.canvas().ImmediateDraw(&pen->transform());
  EXPECT_EQ(d.Shown(700, 700), kBlue);
  EXPECT_EQ(d.undo().stepCount(), 0);
  d.canvas().drawMode = DrawMode::Stamp;  // unknown to this canvas
  d.canvas().ImmediateDraw(&pen->transform());
  EXPECT_TRUE(d.app().Logged("DCV: Unknown drawing mode:4"));
}

}  // namespace
}  // namespace DaubCanvas
