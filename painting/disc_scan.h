#pragma once

#include <cstdint>

#include "painting/canvas_core.h"
#include "painting/texel_rules.h"

namespace DaubCanvas {

// The disc of radius r around (x, y) shared by the disc brushes: offsets scanned row by row from
// the bottom-left over the 2r x 2r square, kept where dx^2 + dy^2 < r^2. With `canDrawOnBlack`
// clear nothing is drawn when the centre is black (a centre outside the picture is not tested).
// Texels outside the picture are skipped, then (with `maskTest`) a texel the mask image covers
// ends the disc, then the lock test; `write(texel, X, Y)` paints the rest.
template <class Write>
void ScanDisc(CanvasCore& c, int x, int y, int r, bool maskTest, Write write) {
  if (r <= 0 || c.pixels.size() < c.PictureBytes()) return;
  const int tw = c.texWidth, th = c.texHeight;
  uint8_t* pix = c.pixels.data();
  auto offset = [tw](int X, int Y) {
    return (static_cast<std::size_t>(X) +
            static_cast<std::size_t>(Y) * static_cast<std::size_t>(tw)) *
           4;
  };
  if (!c.canDrawOnBlack && x >= 0 && x < tw && y >= 0 && y < th &&
      texel::IsBlack(pix + offset(x, y)))
    return;
  const uint8_t* mask = maskTest ? c.MaskTexels() : nullptr;
  const long long r2 = static_cast<long long>(r) * r;
  for (int dy = -r; dy < r; ++dy) {
    int Y = y + dy;
    if (Y < 0 || Y >= th) continue;
    for (int dx = -r; dx < r; ++dx) {
      if (static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy >= r2) continue;
      int X = x + dx;
      if (X < 0 || X >= tw) continue;
      std::size_t i = offset(X, Y);
      if (mask && mask[i + 3] != 0) return;
      if (!c.LockAllows(i)) continue;
      write(pix + i, X, Y);
    }
  }
}

// Whether the vector stamps of this canvas spare the texels its mask image covers.
inline bool VectorMaskTestOn(const CanvasCore& c) {
  return c.variant().vectorStampMaskTest && !c.canDrawOnBlack && c.useMaskLayerOnly;
}

}  // namespace DaubCanvas
