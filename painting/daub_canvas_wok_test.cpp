#include "painting/daub_canvas_wok.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "painting/paint_demo_controller_wok.h"
#include "painting/paint_undo_manager_wok.h"
#include "painting/testing/demo_app.h"

namespace DaubCanvas {
namespace {

TEST(PaintDemoSceneTest, TheScreenStartsWithThePictureOnTheCanvas) {
  testing::DemoApp d;
  DaubCanvas_wok& c = d.canvas();
  EXPECT_EQ(c.texWidth, 1024);
  EXPECT_TRUE(c.drawEnabled);
  EXPECT_TRUE(c.undoEnabled);
  EXPECT_EQ(d.Shown(10, 10), gb::Color32(255, 255, 255, 255));
  EXPECT_EQ(d.Shown(256, 400), gb::Color32(0, 0, 0, 255));
  d.Press("SetUpBitmapBrushType1");
  d.Dab(500, 500);
  EXPECT_EQ(d.Shown(500, 500), gb::Color32(0, 0, 255, 255));
  EXPECT_EQ(d.undo().stepCount(), 1);
}

// What the buttons leave the canvas in, pressed as a player does.
TEST(PaintDemoSceneTest, ThePresetsLeaveTheCanvasInTheirModes) {
  testing::DemoApp d;
  DaubCanvas_wok& c = d.canvas();
  PaintDemoController_wok& demo = d.demo();

  // The lock toggle twice: everything off again, the mask image kept.
  ASSERT_TRUE(d.Press("ToogleLockMask"));
  EXPECT_TRUE(demo.lockMode);
  EXPECT_TRUE(c.useLockArea && c.useMaskLayerOnly && c.useThreshold);
  ASSERT_EQ(c.maskPixels.size(), 1024u * 1024u * 4u);
  std::vector<uint8_t> mask = c.maskPixels;
  ASSERT_TRUE(d.Press("ToogleLockMask"));
  EXPECT_FALSE(demo.lockMode);
  EXPECT_FALSE(c.useLockArea || c.useMaskLayerOnly || c.useThreshold);
  EXPECT_EQ(c.maskPixels, mask);

  // The fill: blue, no lock area, no threshold, black spared, the mask-only flag left alone.
  for (bool maskOnly : {false, true}) {
    c.useMaskLayerOnly = maskOnly;
    c.useLockArea = c.useThreshold = c.canDrawOnBlack = true;
    ASSERT_TRUE(d.Press("SetUppFlooodFillBrush"));
    EXPECT_EQ(c.drawMode, DrawMode::FloodFill);
    EXPECT_EQ(c.paintColor, gb::Color32(0, 0, 255, 255));
    EXPECT_FALSE(c.useLockArea || c.useThreshold || c.canDrawOnBlack);
    EXPECT_EQ(c.useMaskLayerOnly, maskOnly);
    EXPECT_TRUE(c.drawEnabled);
  }

  // The pattern rectangle preset: size 32, 32 wide and 128 tall, in pattern discs; its gray is
  // not taken, as a pattern brings its own colours.
  ASSERT_TRUE(d.Press("SetUpVectorBrushType2"));
  EXPECT_EQ(c.drawMode, DrawMode::Default);
  EXPECT_EQ(c.brushMode, BrushProperties::Pattern);
  EXPECT_EQ(c.brushSize, 32);
  EXPECT_EQ(c.customBrushWidth, 32);
  EXPECT_EQ(c.customBrushHeight, 128);
  EXPECT_EQ(c.paintColor, gb::Color32(0, 0, 255, 255));

  ASSERT_TRUE(d.Press("SetUpVectorBrushType"));
  EXPECT_EQ(c.paintColor, gb::Color32(255, 0, 0, 255));
  EXPECT_EQ(c.brushMode, BrushProperties::Default);
  EXPECT_EQ(c.customBrushWidth, 128);
  EXPECT_EQ(c.customBrushHeight, 32);

  // Multi-touch flips and always joins strokes.
  c.connectBrushStokes = false;
  ASSERT_TRUE(d.Press("ToogleMultitouch"));
  EXPECT_TRUE(c.multitouchEnabled && c.connectBrushStokes);
  ASSERT_TRUE(d.Press("ToogleMultitouch"));
  EXPECT_FALSE(c.multitouchEnabled);
}

}  // namespace
}  // namespace DaubCanvas
