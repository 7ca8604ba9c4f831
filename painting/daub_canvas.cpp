/*
 * Supplies only the pizza switches; the painting itself is inherited from CanvasCore.
 */
#include "painting/daub_canvas.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(DaubCanvas) {}

// With `joinAboveBrushSize` and a `brushSize` of 24, a 20-texel jump stays two separate stamps,
// while a 30-texel jump is filled in.
DaubCanvas::DaubCanvas()
    : CanvasCore(CanvasVariant{.stampMode = true,
                               .joinAboveBrushSize = true,
                               .inputLogLines = true,
                               .quadUndoesZTurn = false,
                               .maskWithAlphaRuleAtSetUp = false,
                               .immediateRayAlongZ = true,
                               .vectorStampMaskTest = true}) {}

}  // namespace DaubCanvas
