#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "painting/canvas_core.h"

namespace DaubCanvas::testing {

// A canvas that is on no scene object: a w x h picture of one colour for the tools to draw on.
class BareCanvas : public CanvasCore {
 public:
  explicit BareCanvas(int w, int h, gb::Color32 fill = {255, 255, 255, 255},
                      CanvasVariant variant = {});

  gb::Color32 At(int x, int y) const;
  void Set(int x, int y, gb::Color32 c);
  // The texels that differ from `before` (a picture of the same size).
  std::set<std::pair<int, int>> Changed(const std::vector<uint8_t>& before) const;
  // A brush image of w x h texels of one colour, read as the bitmap brush.
  void UseBrush(int w, int h, gb::Color32 c);
  // A pattern image, read as the pattern (texel (x, y) of `colors` is colour x + y * w).
  void UsePattern(int w, int h, const std::vector<gb::Color32>& colors);
  // A lock mask of the picture's size with the texels of `inside` in the lock area.
  void LockTo(const std::set<std::pair<int, int>>& inside);
};

// A picture buffer of w x h texels of one colour, and texel (x, y) of one w texels wide.
std::vector<uint8_t> Picture(int w, int h, gb::Color32 c);
gb::Color32 TexelOf(const std::vector<uint8_t>& pixels, int w, int x, int y);

// The texels of the rectangle [x0, x1] x [y0, y1].
std::set<std::pair<int, int>> Block(int x0, int y0, int x1, int y1);

}  // namespace DaubCanvas::testing
