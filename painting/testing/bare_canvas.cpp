/*
 * Holds a picture in memory for testing the drawing tools, along with helpers that build, read and
 * compare such pictures. The layout is shared by them all: four bytes per texel in the order r, g,
 * b, a, row after row. Coordinates are not checked, so they must lie inside the picture.
 */
#include "painting/testing/bare_canvas.h"

#include <memory>

#include "engine/render/texture_2d.h"

namespace DaubCanvas::testing {

BareCanvas::BareCanvas(int w, int h, gb::Color32 fill, CanvasVariant variant)
    : CanvasCore(variant) {
  texWidth = w;
  texHeight = h;
  pixels = Picture(w, h, fill);
}

gb::Color32 BareCanvas::At(int x, int y) const {
  return TexelOf(pixels, texWidth, x, y);
}

void BareCanvas::Set(int x, int y, gb::Color32 c) {
  // In a picture 8 texels wide, (3, 2) starts at byte (3 + 2 * 8) * 4 = 76.
  std::size_t i = (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * texWidth) * 4;
  pixels[i] = c.r;
  pixels[i + 1] = c.g;
  pixels[i + 2] = c.b;
  pixels[i + 3] = c.a;
}

// Returns a set of coordinates so that a test can compare it directly with Block.
std::set<std::pair<int, int>> BareCanvas::Changed(const std::vector<uint8_t>& before) const {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < texHeight; ++y)
    for (int x = 0; x < texWidth; ++x)
      if (At(x, y) != TexelOf(before, texWidth, x, y)) out.insert({x, y});
  return out;
}

void BareCanvas::UseBrush(int w, int h, gb::Color32 c) {
  customBrush = std::make_shared<gb::Texture2D>(w, h);
  customBrush->SetPixels32(std::vector<gb::Color32>(static_cast<std::size_t>(w) * h, c));
  customBrush->Apply();
  // Takes no argument and reads the customBrush member, so the image must be assigned and filled
  // first.
  ReadCurrentCustomBrush();
}

void BareCanvas::UsePattern(int w, int h, const std::vector<gb::Color32>& colors) {
  auto t = std::make_shared<gb::Texture2D>(w, h);
  t->SetPixels32(colors);
  t->Apply();
  ReadCurrentCustomPattern(t);
}

void BareCanvas::LockTo(const std::set<std::pair<int, int>>& inside) {
  // The assign wipes an earlier mask, so calls do not add up. Just the first of a texel's four
  // bytes is set to 1.
  lockMaskPixels.assign(PictureBytes(), 0);
  for (auto [x, y] : inside)
    lockMaskPixels[(static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * texWidth) * 4] = 1;
}

// Both ends are included: Block(2, 3, 4, 3) holds three texels, and x1 < x0 gives an empty set.
std::set<std::pair<int, int>> Block(int x0, int y0, int x1, int y1) {
  std::set<std::pair<int, int>> out;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.insert({x, y});
  return out;
}

std::vector<uint8_t> Picture(int w, int h, gb::Color32 c) {
  std::vector<uint8_t> p(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < p.size(); i += 4) {
    p[i] = c.r;
    p[i + 1] = c.g;
    p[i + 2] = c.b;
    p[i + 3] = c.a;
  }
  return p;
}

gb::Color32 TexelOf(const std::vector<uint8_t>& pixels, int w, int x, int y) {
  std::size_t i = (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

}  // namespace DaubCanvas::testing
