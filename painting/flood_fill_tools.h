#pragma once

namespace DaubCanvas {

class CanvasCore;

// The fills of a canvas, started at texel (x, y). Five paint a connected region with
// `paintColor`; four only compute the lock area (`lockMaskPixels`, byte 0 of a texel 1 inside)
// that strokes are confined to. Each writes its name to the log first and ends there when its
// start condition fails. The region is what a first-in first-out walk from the start texel
// reaches through neighbours below, right, left and above that pass the fill's test; the start
// texel joins it only when the region holds another texel.
class FloodFillTools {
 public:
  static void FloodFill(int x, int y, CanvasCore& paintEngine);
  static void FloodFillWithTreshold(int x, int y, CanvasCore& paintEngine);
  static void FloodFillMaskOnly(int x, int y, CanvasCore& paintEngine);
  static void FloodFillMaskOnlyWithThreshold(int x, int y, CanvasCore& paintEngine);
  static void FloodFillAutoMaskWithThreshold(int x, int y, CanvasCore& paintEngine);
  static void LockAreaFill(int x, int y, CanvasCore& paintEngine);
  static void LockAreaFillMaskOnly(int x, int y, CanvasCore& paintEngine);
  static void LockAreaFillWithThresholdMaskOnly(int x, int y, CanvasCore& paintEngine);
  static void LockMaskFillWithThreshold(int x, int y, CanvasCore& paintEngine);
};

}  // namespace DaubCanvas
