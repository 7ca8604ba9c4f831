#pragma once

#include "engine/math/vector2.h"

namespace DaubCanvas {

class CanvasCore;

// Vector marks written into a canvas's `pixels`: discs of radius `brushSize` and rectangles of
// `customBrushWidth` x `customBrushHeight`, in `paintColor` or from the pattern, and the stamped
// lines of them. Nothing is uploaded; `textureNeedsUpdate` is left to the caller.
class VectorBrushesTools {
 public:
  static void DrawCircle(int x, int y, CanvasCore& paintEngine);
  static void DrawPatternCircle(int x, int y, CanvasCore& paintEngine);
  static void DrawRectangle(int px, int py, CanvasCore& paintEngine);
  // Logs "DrawPatternRectangle".
  static void DrawPatternRectangle(int px, int py, CanvasCore& paintEngine);
  static void DrawLine(gb::Vector2 start, gb::Vector2 end, CanvasCore& paintEngine);
  static void DrawLineWithPattern(gb::Vector2 start, gb::Vector2 end, CanvasCore& paintEngine);
  static void DrawLineWithVectorBrush(gb::Vector2 start, gb::Vector2 end, CanvasCore& paintEngine);
};

}  // namespace DaubCanvas
