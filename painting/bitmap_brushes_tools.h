#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"

namespace DaubCanvas {

class CanvasCore;

// Bitmap-brush marks written into a canvas's `pixels`: the brush stamp, its stamped lines, a
// pattern disc from given bytes and a thick line. Every setting comes from the canvas; nothing
// is uploaded and `textureNeedsUpdate` is left to the caller.
class BitmapBrushesTools {
 public:
  // One stamp of the brush image centred on (px, py).
  static void DrawCustomBrush2(int px, int py, CanvasCore& paintEngine);
  // Stamps along the segment, one every `brushSize` / 2 + 1 texels of the walk.
  static void DrawLineWithBrush(gb::Vector2 start, gb::Vector2 end, CanvasCore& paintEngine);
  // Stamps along the segment every brush-image width + 1 texels, none within 0.9 of that width
  // of the end point.
  static void DrawStampLineWithBrush(gb::Vector2 start, gb::Vector2 end, CanvasCore& paintEngine);
  // A disc of radius `size` from `patternSource`, read with the pattern's width and height.
  static void DrawPatternCircle(int x, int y, const std::vector<uint8_t>& patternSource, int size,
                                CanvasCore& paintEngine);
  // A line `size` texels thick, without its end points, in `paintColor` or from `patternSource`.
  static void DrawLineBrush(gb::Vector2 start, gb::Vector2 end, int size, bool isPattern,
                            const std::vector<uint8_t>& patternSource, CanvasCore& paintEngine);
};

}  // namespace DaubCanvas
