#include "painting/daub_canvas_wok.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace DaubCanvas
