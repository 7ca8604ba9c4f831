// The pizza copy's Stamp mode under a finger: stamps at least a brush width apart, measured from
// the last stamp (also across presses), joined only above `brushSize`, and recorded as a stamp
// step that undo draws again as it was drawn.
#include "painting/daub_canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/testing/test_app.h"
#include "painting/bitmap_brushes_tools.h"
#include "painting/paint_undo_manager.h"
#include "painting/scenes/painting_scenes.h"
#include "painting/testing/bare_canvas.h"
#include "painting/u_step.h"

namespace DaubCanvas {
namespace {

using gb::Color32;
using gb::Vector2;

constexpr int kSize = 64;
// The picture is shown 640 x 640 with its corner at screen point (220, 640): ten pixels a texel.
constexpr float kLeft = 220, kBottom = 640, kScale = 10;
constexpr int kBrush = 4;

struct PizzaStamp : ::testing::Test {
  gb::testing::TestApp app;
  ::DaubCanvas::DaubCanvas* canvas = nullptr;
  PaintUndoManager* undo = nullptr;
  std::vector<uint8_t> base;

  void SetUp() override {
    app.Start();
    ScreenCamera();
    gb::SceneObject* o = CanvasObject("CanvasMachine", kLeft, kBottom, kSize * kScale, "Canvas");
    canvas = o->AddComponent<::DaubCanvas::DaubCanvas>();
    canvas->paintLayerMask = ~0;
    undo = o->AddComponent<PaintUndoManager>();
    app.Frames(1);
    auto picture = std::make_shared<gb::Texture2D>(kSize, kSize);
    picture->SetPixels32(std::vector<Color32>(kSize * kSize, Color32(255, 255, 255, 255)));
    picture->Apply();
    ASSERT_TRUE(canvas->SetDrawingTexture(picture));
    canvas->InitializeEverything();
    ASSERT_TRUE(canvas->SetDrawingTexture(picture));
    auto brush = std::make_shared<gb::Texture2D>(kBrush, kBrush);
    brush->SetPixels32(std::vector<Color32>(kBrush * kBrush, Color32(200, 40, 25, 255)));
    brush->Apply();
    // What the front end's SetUpStampBrush sets.
    canvas->drawMode = DrawMode::Stamp;
    canvas->SetBitmapBrush(brush, BrushProperties::Default, false, true, gb::Color::blue(), false,
                           false, nullptr);
    canvas->drawEnabled = true;
    ASSERT_EQ(canvas->customBrushWidth, kBrush);
    ASSERT_EQ(canvas->brushSize, 24);
    base = canvas->pixels;
  }

  static Vector2 Screen(Vector2 texel) {
    return {kLeft + (texel.x + 0.5f) * kScale, kBottom + (texel.y + 0.5f) * kScale};
  }
  // One press: down on the first texel, one move a frame through the others, up on the last.
  void Stroke(const std::vector<Vector2>& texels) {
    gb::Gestures g = app.gestures();
    g.Down(Screen(texels.front()));
    for (std::size_t i = 1; i < texels.size(); ++i)
      g.MoveAlong(Screen(texels[i - 1]), Screen(texels[i]), 1);
    g.Up(Screen(texels.back()));
  }
  // The base picture with `draw` done on it.
  template <class Draw>
  std::vector<uint8_t> Reference(Draw draw) {
    std::vector<uint8_t> now = canvas->pixels;
    canvas->pixels = base;
    draw(*canvas);
    std::vector<uint8_t> out = canvas->pixels;
    canvas->pixels = now;
    return out;
  }
  // The texels of a step's recorded points (the finger's points inside them).
  static std::vector<Vector2> Texels(const UStep& step) {
    std::vector<Vector2> out;
    for (Vector2 p : step.drawCoordinates)
      out.push_back(
          {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))});
    return out;
  }
  static void Stamps(CanvasCore& c, const std::vector<Vector2>& at) {
    for (Vector2 p : at)
      BitmapBrushesTools::DrawCustomBrush2(static_cast<int>(p.x), static_cast<int>(p.y), c);
  }
};

TEST_F(PizzaStamp, StampsLieMoreThanABrushWidthFromTheLastStampAndOnlyThoseAreRecorded) {
  struct Case {
    const char* what;
    std::vector<Vector2> path;
    std::vector<Vector2> stamps;
  };
  const std::vector<Case> cases = {
      {"3 texels a frame: every other position",
       {{10, 30}, {13, 30}, {16, 30}, {19, 30}, {22, 30}, {25, 30}},
       {{10, 30}, {16, 30}, {22, 30}}},
      {"exactly a brush width is too close", {{10, 30}, {14, 30}, {18, 30}}, {{10, 30}, {18, 30}}},
      {"5 texels a frame: every position",
       {{10, 30}, {15, 30}, {20, 30}},
       {{10, 30}, {15, 30}, {20, 30}}},
      {"a held finger stamps once", {{30, 30}, {30, 30}, {31, 31}, {30, 30}}, {{30, 30}}},
      // 20 texels is below `brushSize` (24): no stamps in between, where the cooking copy's
      // threshold (half of it) would join.
      {"a jump below the joining threshold", {{10, 30}, {30, 30}}, {{10, 30}, {30, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    canvas->pixels = base;
    canvas->pixelUVStamp = {5000, 5000};
    undo->ClearSteps();
    Stroke(c.path);
    ASSERT_EQ(undo->stepCount(), 1);
    const UStep& step = *undo->steps->back();
    EXPECT_EQ(step.type, StampStroke);
    EXPECT_EQ(Texels(step), c.stamps);
    EXPECT_EQ(canvas->pixels, Reference([&c](CanvasCore& k) { Stamps(k, c.stamps); }));
  }
}

TEST_F(PizzaStamp, AJumpAboveBrushSizeIsJoinedWithStampsABrushWidthApart) {
  Stroke({{10, 30}, {40, 30}});
  EXPECT_EQ(Texels(*undo->steps->back()), (std::vector<Vector2>{{10, 30}, {40, 30}}));
  EXPECT_EQ(canvas->pixels, Reference([](CanvasCore& k) {
              Stamps(k, {{10, 30}, {40, 30}});
              // The finger is at the middle of its texels.
              BitmapBrushesTools::DrawStampLineWithBrush({10.5f, 30.5f}, {40.5f, 30.5f}, k);
            }));
}

TEST_F(PizzaStamp, APressNearTheLastStampOfTheStrokeBeforeStampsNothingThere) {
  Stroke({{10, 30}, {16, 30}});
  // The spacing runs on from the last stamp at (16, 30): a press three texels away draws nothing
  // until the finger is more than a brush width from it.
  Stroke({{19, 30}, {21, 30}, {23, 30}});
  ASSERT_EQ(undo->stepCount(), 2);
  EXPECT_EQ(Texels(*undo->steps->back()), (std::vector<Vector2>{{21, 30}}));
  EXPECT_EQ(canvas->pixels, Reference([](CanvasCore& k) {
              Stamps(k, {{10, 30}, {16, 30}, {21, 30}});
            }));
}

TEST_F(PizzaStamp, UndoDrawsTheStampStrokesAgainAsTheyWereDrawn) {
  Stroke({{10, 20}, {13, 20}, {16, 20}, {19, 20}, {22, 20}});
  Stroke({{10, 40}, {15, 40}, {20, 40}, {25, 40}});
  const std::vector<uint8_t> twoStrokes = canvas->pixels;
  Stroke({{10, 50}, {20, 50}});
  undo->UndoLastStep();
  EXPECT_EQ(undo->stepCount(), 2);
  EXPECT_EQ(canvas->pixels, twoStrokes);
  undo->RedoLastStep();
  EXPECT_EQ(undo->stepCount(), 3);
}

}  // namespace
}  // namespace DaubCanvas
