/*
 * Paints discs, rectangles and stamped lines straight into a canvas's pixels. Discs go through
 * ScanDisc, which hands texels to a lambda that copies or blends; rectangles go through the local
 * ScanRectangle, whose lambdas only copy. The line methods walk from start to end with
 * StampAlongLine and draw a whole mark at each stop. Sizes, flags, colour and pattern are read
 * from the canvas at each mark, so they must be set beforehand.
 */
#include "painting/vector_brushes_tools.h"

#include <algorithm>

#include "painting/canvas_core.h"
#include "painting/disc_scan.h"
#include "painting/texel_rules.h"

namespace DaubCanvas {

void VectorBrushesTools::DrawCircle(int x, int y, CanvasCore& c) {
  const gb::Color32 s = c.paintColor;
  const bool additive = c.useAdditiveColors;
  // Blend weight, used only in additive mode: alpha 255 with strength 0.5 gives 0.5, which takes a
  // white channel from 255 to 127 for a red brush.
  const float t = static_cast<float>(s.a) / 255.0f * c.brushAlphaStrength;
  ScanDisc(c, x, y, c.brushSize, VectorMaskTestOn(c), [&](uint8_t* p, int, int) {
    if (!additive)
      texel::Copy(p, s);
    else
      texel::Blend(p, s, t);
  });
}

void VectorBrushesTools::DrawPatternCircle(int x, int y, CanvasCore& c) {
  const int pw = c.customPatternWidth, ph = c.customPatternHeight;
  if (pw <= 0 || ph <= 0 || c.patternBrushBytes.empty()) return;
  const bool additive = c.useAdditiveColors;
  const float strength = c.brushAlphaStrength;
  const std::vector<uint8_t>& pattern = c.patternBrushBytes;
  ScanDisc(c, x, y, c.brushSize, VectorMaskTestOn(c), [&](uint8_t* p, int X, int Y) {
    // Looked up by canvas position, not by offset in the disc, so overlapping stamps continue one
    // tiling: with a 64 x 32 pattern, (201, 11) reads (9, 11).
    const uint8_t* s = texel::PatternTexel(pattern, pw, ph, X, Y);
    if (!s) return;
    // The blend weight comes from the alpha of each pattern texel; paintColor plays no part.
    if (!additive)
      texel::Copy(p, s);
    else
      texel::Blend(p, s, static_cast<float>(s[3]) / 255.0f * strength);
  });
}

namespace {

// The `customBrushWidth` x `customBrushHeight` rectangle centred on (px, py): no black test,
// lock test or blend; with the mask test, texels the mask image covers are spared.
template <class Write>
void ScanRectangle(CanvasCore& c, int px, int py, Write write) {
  const int W = c.customBrushWidth, H = c.customBrushHeight;
  const int tw = c.texWidth, th = c.texHeight;
  if (W <= 0 || H <= 0 || c.pixels.size() < c.PictureBytes()) return;
  // Halves round down: width 6 at 10 covers 7 to 12, height 3 covers 9 to 11.
  const int startX = px - W / 2, startY = py - H / 2;
  const uint8_t* mask = VectorMaskTestOn(c) ? c.MaskTexels() : nullptr;
  uint8_t* pix = c.pixels.data();
  // Ends are exclusive and clipped to the picture, so a mark partly outside paints just its inner
  // part.
  const int x0 = std::max(startX, 0), x1 = std::min(startX + W, tw);
  for (int Y = std::max(startY, 0); Y < std::min(startY + H, th); ++Y) {
    for (int X = x0; X < x1; ++X) {
      const std::size_t i = (static_cast<std::size_t>(X) + static_cast<std::size_t>(Y) * tw) * 4;
      // Skips this texel alone, whereas a disc ends at its first covered texel.
      if (mask && mask[i + 3] != 0) continue;
      write(pix + i, X, Y);
    }
  }
}

}  // namespace

void VectorBrushesTools::DrawRectangle(int px, int py, CanvasCore& c) {
  const gb::Color32 s = c.paintColor;
  ScanRectangle(c, px, py, [s](uint8_t* p, int, int) { texel::Copy(p, s); });
}

void VectorBrushesTools::DrawPatternRectangle(int px, int py, CanvasCore& c) {
  gb::Debug::Log("DrawPatternRectangle");
  const int pw = c.customPatternWidth, ph = c.customPatternHeight;
  if (pw <= 0 || ph <= 0 || c.patternBrushBytes.empty()) return;
  const std::vector<uint8_t>& pattern = c.patternBrushBytes;
  ScanRectangle(c, px, py, [&](uint8_t* p, int X, int Y) {
    if (const uint8_t* s = texel::PatternTexel(pattern, pw, ph, X, Y)) texel::Copy(p, s);
  });
}

void VectorBrushesTools::DrawLine(gb::Vector2 start, gb::Vector2 end, CanvasCore& c) {
  // Stops lie closer than the radius, so discs overlap, and in additive mode shared texels are
  // blended repeatedly.
  texel::StampAlongLine(start.x, start.y, end.x, end.y, c.brushSize / 2,
                        [&c](int x, int y) { DrawCircle(x, y, c); });
}

void VectorBrushesTools::DrawLineWithPattern(gb::Vector2 start, gb::Vector2 end, CanvasCore& c) {
  texel::StampAlongLine(start.x, start.y, end.x, end.y, c.brushSize / 2,
                        [&c](int x, int y) { DrawPatternCircle(x, y, c); });
}

void VectorBrushesTools::DrawLineWithVectorBrush(gb::Vector2 start, gb::Vector2 end,
                                                 CanvasCore& c) {
  // Stamps when the count passes either half: by the smaller one.
  const int k = std::min(c.customBrushWidth / 2, c.customBrushHeight / 2);
  // For 8 x 2 the halves are 4 and 1, so 1 is used; the larger would leave gaps down a column.
  texel::StampAlongLine(start.x, start.y, end.x, end.y, k,
                        [&c](int x, int y) { DrawRectangle(x, y, c); });
}

}  // namespace DaubCanvas
