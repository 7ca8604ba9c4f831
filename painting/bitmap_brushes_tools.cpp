/*
 * Writes brush marks as RGBA bytes straight into the canvas's `pixels`. A stamp picks its source
 * colour from the brush mode and hands it to one shared loop, which clips to the picture and
 * applies the black, lock and alpha tests. The two stamped lines walk their segment and call that
 * stamp at intervals. The pattern disc and the thick line bypass the loop and the brush image, and
 * the thick line tests neither black nor the lock mask.
 */
#include "painting/bitmap_brushes_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/texture_2d.h"
#include "painting/canvas_core.h"
#include "painting/disc_scan.h"
#include "painting/texel_rules.h"

namespace DaubCanvas {

namespace {

// The bitmap stamp's loop over the brush texels that land in the picture, with the source
// colour of the brush mode chosen once.
template <class Source>
void StampBrush(CanvasCore& c, int startX, int startY, Source source) {
  const int W = c.customBrushWidth, H = c.customBrushHeight;
  const int tw = c.texWidth, th = c.texHeight;
  const std::vector<uint8_t>& brush = c.customBrushBytes;
  // With the lock area in use only its texels change; a missing lock mask holds none.
  const uint8_t* lock = nullptr;
  if (c.useLockArea) {
    // The mask is indexed with the picture's byte offsets, so a mask of another size ends the
    // stamp before anything is written.
    if (c.lockMaskPixels.size() != c.PictureBytes()) return;
    lock = c.lockMaskPixels.data();
  }
  const bool spareBlack = !c.canDrawOnBlack;
  const bool additive = c.useAdditiveColors, byBrushAlpha = c.useCustomBrushAlpha;
  // Weight used when brush alpha is off: a `paintColor` alpha of 255 and a strength of 0.5 give
  // 0.5, whatever non-zero alpha the brush texel has.
  const float tA = static_cast<float>(c.paintColor.a) / 255.0f * c.brushAlphaStrength;
  uint8_t* pix = c.pixels.data();
  // A 3-wide brush centred on x 0 starts at -1, so x0 is 1 and brush column 0 is dropped. This
  // clipping is what keeps the unchecked index into `pix` within the picture.
  const int x0 = std::max(0, -startX), x1 = std::min(W, tw - startX);
  const int y0 = std::max(0, -startY), y1 = std::min(H, th - startY);
  for (int y = y0; y < y1; ++y) {
    const int Y = startY + y;
    const std::size_t rowBytes = static_cast<std::size_t>(y) * W * 4;
    for (int x = x0; x < x1; ++x) {
      const int X = startX + x;
      const std::size_t i = (static_cast<std::size_t>(X) + static_cast<std::size_t>(Y) * tw) * 4;
      uint8_t* p = pix + i;
      if (spareBlack && texel::IsBlack(p)) continue;
      const std::size_t b = rowBytes + static_cast<std::size_t>(x) * 4;
      // The brush size can be set apart from the bytes, as `SetVectorBrush` does, so texels past
      // the end of a short buffer are skipped.
      if (b + 4 > brush.size()) continue;
      const uint8_t* bt = brush.data() + b;
      // A brush texel of alpha 0 is a hole in each mode, Clear included. The lock mask is read at
      // the texel's first byte, where 1 means paintable.
      if (bt[3] == 0 || (lock && lock[i] != 1)) continue;
      const uint8_t* s = source(bt, X, Y);
      if (!s) continue;
      if (!additive)
        texel::Copy(p, s);
      else if (byBrushAlpha)
        texel::Blend(p, s, static_cast<float>(bt[3]) / 255.0f);
      else
        texel::Blend(p, s, tA);
    }
  }
}

}  // namespace

void BitmapBrushesTools::DrawCustomBrush2(int px, int py, CanvasCore& c) {
  const int W = c.customBrushWidth, H = c.customBrushHeight;
  if (W <= 0 || H <= 0 || c.pixels.size() < c.PictureBytes()) return;
  const int startX = px - W / 2, startY = py - H / 2;
  // The lambdas below return this array's address, so it has to outlive the `StampBrush` call.
  uint8_t fixed[4];
  switch (c.brushMode) {
    case BrushProperties::Clear:
      texel::Copy(fixed, c.clearColor);
      StampBrush(c, startX, startY, [&fixed](const uint8_t*, int, int) { return fixed; });
      break;
    case BrushProperties::Default:
      texel::Copy(fixed, c.paintColor);
      StampBrush(c, startX, startY, [&fixed](const uint8_t*, int, int) { return fixed; });
      break;
    case BrushProperties::Simple:
      StampBrush(c, startX, startY, [](const uint8_t* bt, int, int) { return bt; });
      break;
    case BrushProperties::Pattern: {
      const std::vector<uint8_t>& pattern = c.patternBrushBytes;
      const int pw = c.customPatternWidth, ph = c.customPatternHeight;
      StampBrush(c, startX, startY, [&pattern, pw, ph](const uint8_t*, int X, int Y) {
        return texel::PatternTexel(pattern, pw, ph, X, Y);
      });
      break;
    }
    default:
      break;  // another mode writes nothing
  }
}

void BitmapBrushesTools::DrawLineWithBrush(gb::Vector2 start, gb::Vector2 end, CanvasCore& c) {
  texel::StampAlongLine(start.x, start.y, end.x, end.y, c.brushSize / 2,
                        [&c](int x, int y) { DrawCustomBrush2(x, y, c); });
}

void BitmapBrushesTools::DrawStampLineWithBrush(gb::Vector2 start, gb::Vector2 end, CanvasCore& c) {
  // The spacing uses the texture's width, not `customBrushWidth`, which can differ from it.
  const int W = c.customBrush ? c.customBrush->width() : 0;
  const float limit = 0.9f * static_cast<float>(W);
  int counter = 0;
  texel::WalkLine(start.x, start.y, end.x, end.y, [&](int x, int y) {
    float dx = static_cast<float>(x) - end.x;
    float dy = static_cast<float>(y) - end.y;
    // With a width of 8 the limit is 7.2, so on a level line ending at x 40 the first texel
    // refused is x 33.
    if (std::sqrt(dx * dx + dy * dy) < limit) return false;
    // The start texel counts as 1: with W 8 and a start at x 0, x 8 brings the counter to 9 and is
    // stamped, and after the reset x 17 is next.
    if (++counter > W) {
      DrawCustomBrush2(x, y, c);
      counter = 0;
    }
    return true;
  });
}

void BitmapBrushesTools::DrawPatternCircle(int x, int y, const std::vector<uint8_t>& patternSource,
                                           int size, CanvasCore& c) {
  const int pw = c.customPatternWidth, ph = c.customPatternHeight;
  if (pw <= 0 || ph <= 0 || patternSource.empty()) return;
  const bool additive = c.useAdditiveColors;
  const float strength = c.brushAlphaStrength;
  ScanDisc(c, x, y, size, false, [&](uint8_t* p, int X, int Y) {
    const uint8_t* s = texel::PatternTexel(patternSource, pw, ph, X, Y);
    if (!s) return;
    if (!additive)
      texel::Copy(p, s);
    else
      texel::Blend(p, s, static_cast<float>(s[3]) / 255.0f * strength);
  });
}

void BitmapBrushesTools::DrawLineBrush(gb::Vector2 start, gb::Vector2 end, int size, bool isPattern,
                                       const std::vector<uint8_t>& patternSource, CanvasCore& c) {
  const int tw = c.texWidth, th = c.texHeight;
  if (c.pixels.size() < c.PictureBytes()) return;
  uint8_t* pix = c.pixels.data();
  const gb::Color32 color = c.paintColor;
  const int pw = c.customPatternWidth, ph = c.customPatternHeight;
  auto plot = [&](int X, int Y) {
    // Clipping is done per texel because a thick run can hang over an edge; an X past the right
    // edge would otherwise land in the next row.
    if (X < 0 || X >= tw || Y < 0 || Y >= th) return;
    uint8_t* p = pix + (static_cast<std::size_t>(X) + static_cast<std::size_t>(Y) * tw) * 4;
    if (!isPattern) {
      texel::Copy(p, color);
    } else if (const uint8_t* s = texel::PatternTexel(patternSource, pw, ph, X, Y)) {
      texel::Copy(p, s);
    }
  };
  int x0 = static_cast<int>(start.x), y0 = static_cast<int>(start.y);
  const int x1 = static_cast<int>(end.x), y1 = static_cast<int>(end.y);
  const int stepX = x1 < x0 ? -1 : 1;
  const int stepY = y1 < y0 ? -1 : 1;
  const int DX = 2 * std::abs(x1 - x0);
  const int DY = 2 * std::abs(y1 - y0);
  const int half = size / 2;
  if (DX > DY) {
    // Integer Bresenham with doubled deltas. From (0, 0) to (4, 2), DX is 8, DY is 4 and the
    // fraction starts at 0, which plots (1, 1), (2, 1) and (3, 2).
    int fraction = DY - DX / 2;
    while (std::abs(x0 - x1) > 1) {
      if (fraction >= 0) {
        y0 += stepY;
        fraction -= DX;
      }
      x0 += stepX;
      fraction += DY;
      plot(x0, y0);
      for (int i = 0; i < size; ++i) plot(x0, y0 - half + i);
    }
  } else {
    // The same walk with the axes swapped. Equal deltas come here too, and a segment of one texel
    // leaves the loop at once.
    int fraction = DX - DY / 2;
    while (std::abs(y0 - y1) > 1) {
      if (fraction >= 0) {
        x0 += stepX;
        fraction -= DY;
      }
      y0 += stepY;
      fraction += DX;
      plot(x0, y0);
      for (int i = 0; i < size; ++i) plot(x0 - half + i, y0);
    }
  }
}

}  // namespace DaubCanvas
