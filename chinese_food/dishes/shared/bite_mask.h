#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"

namespace gb {
class Graphic;
class Texture2D;
}  // namespace gb

namespace wok {

// The bites taken out of a meal picture: a small one-byte-per-pixel copy of the picture's alpha
// that the picture is drawn through ("_AlphaTex"), so the picture itself never changes and its
// transparent parts count as eaten from the start. An eater that bites a picture derives from it
// next to its eating stage; the fields are the eater's.
//
// Mask pixels: the picture's width is `eatTexSize` mask pixels. A byte above `alphaLimit` is
// food. A bite cuts `BiteTex` (its blue channel: below 0.3 eaten, below 0.8 the edge at 0.4,
// else untouched) into the mask around the tap, clipped to the mask at every edge.
class BiteMask {
 public:
  std::shared_ptr<gb::Texture2D> BiteTex;
  std::shared_ptr<gb::Texture2D> texCopy;
  std::vector<uint8_t> pixelBuffer;
  int activePixelsCount = 0;
  int alphaLimit = 50;
  int biteTexSize = 64;
  int biteHalfTexSize = 32;
  int eatTexSize = 300;
  float screenScale = 1;
  int pL = 0;
  int pR = 0;
  int pB = 0;
  int pT = 0;

  // The picture's edges on the screen in mask pixels: canvas scale factor `s`, the picture's
  // rectangle in its own coordinates, its anchored position from the screen's centre, and the
  // camera's pixel size.
  void CalculatePixelsRect(float s, gb::Rect rect, gb::Vector2 anchored, int cameraWidth,
                           int cameraHeight);
  // An empty mask for a picture of that size: `eatTexSize` wide, the height in proportion
  // (remainder dropped).
  void MakeMask(int pictureWidth, int pictureHeight);
  // `pixelBuffer` = the alpha of `tex` scaled to w x h; counts the food.
  void AlphaScale(const gb::Texture2D& tex, int w, int h);
  // `pixelBuffer` into the mask, applied.
  void LoadMask();
  // Alpha above 0.1 becomes opaque, so the picture's soft edge does not show through; applied.
  void HardenEdge();
  // The picture is drawn through the mask from now on.
  void AttachTo(gb::Graphic& picture) const;

  // A screen point in mask units when it lies strictly inside the picture.
  bool TapInMask(gb::Vector2 screen, int& a, int& b) const;
  // One bite around mask point (a, b); the mask is applied.
  void Bite(int a, int b);
  // `pixelBuffer` = the mask's bytes; the number of food bytes in it.
  int CountFood();
  // Less than 2 % of the food the mask started with is left.
  bool LessThanTwoPercentLeft(int food) const;

  int maskWidth() const;
  int maskHeight() const;
};

}  // namespace wok
