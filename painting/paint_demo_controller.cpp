/*
 * Sets up two brushes on the canvas in paintEngine: a blue bitmap stamp, and a grey patterned
 * circle that goes through SetUpQuadPaint first.
 */
#include "painting/paint_demo_controller.h"

#include "painting/canvas_core.h"
#include "painting/paint_utils.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(PaintDemoController) {
  // The base class registers SetUpVectorBrushType2 through a pointer to a virtual method, which
  // reaches the override below.
  m.Method("SetUpStampBrush", &PaintDemoController::SetUpStampBrush);
}

void PaintDemoController::SetUpStampBrush() {
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.drawMode = DrawMode::Stamp;
  c.SetBitmapBrush(brushExample1, BrushProperties::Default, false, true, gb::Color::blue(), false,
                   false, nullptr);
  c.drawEnabled = true;
}

void PaintDemoController::SetUpVectorBrushType2() {
  SetUpQuadPaint();
  CanvasCore& c = *gb::Checked(paintEngine.get(), "paintEngine");
  c.SetVectorBrush(VectorBrush::Circle, 16, 16, gb::Color::gray(),
                   PaintUtils::ConvertSpriteToTexture2D(patternSprite), false, false, false, false);
  c.customBrushHeight = 32;
  c.customBrushWidth = 32;
  c.drawEnabled = true;
}

}  // namespace DaubCanvas
