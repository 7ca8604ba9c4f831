/*
 * Keeps a small alpha copy of a picture and eats into it. `MakeMask`, `AlphaScale`, `LoadMask` and
 * `HardenEdge` prepare the copy in that order. A tap is scaled by `screenScale` into mask units
 * still counted from the screen's corner, and `Bite` subtracts `pL` and `pB` to find the place in
 * the mask, so `CalculatePixelsRect` must run before taps are tested.
 */
#include "chinese_food/dishes/shared/bite_mask.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/graphic.h"

namespace wok {

int BiteMask::maskWidth() const {
  return texCopy ? texCopy->width() : 0;
}

int BiteMask::maskHeight() const {
  return texCopy ? texCopy->height() : 0;
}

void BiteMask::CalculatePixelsRect(float s, gb::Rect rect, gb::Vector2 anchored, int cameraWidth,
                                   int cameraHeight) {
  float halfW = cameraWidth * 0.5f;
  float halfH = cameraHeight * 0.5f;
  // With s = 1, a centred picture 600 wide and a camera 1080 wide, the scale is 300 / 600 = 0.5,
  // `pL` is 0.5 * 240 = 120 and `pR` is 0.5 * 840 = 420. Lower edges round up and upper edges
  // down, which keeps the range inside the picture.
  screenScale = eatTexSize / (s * rect.width);
  pL = static_cast<int>(std::ceil(screenScale * (s * rect.x + s * anchored.x + halfW)));
  pR = static_cast<int>(
      std::floor(screenScale * (s * (rect.x + rect.width) + s * anchored.x + halfW)));
  pB = static_cast<int>(std::ceil(screenScale * (s * rect.y + s * anchored.y + halfH)));
  pT = static_cast<int>(
      std::floor(screenScale * (s * (rect.y + rect.height) + s * anchored.y + halfH)));
}

void BiteMask::MakeMask(int pictureWidth, int pictureHeight) {
  int w = eatTexSize;
  int h = pictureWidth > 0 ? eatTexSize * pictureHeight / pictureWidth : 0;
  texCopy = std::make_shared<gb::Texture2D>(w, h, gb::TextureFormat::Alpha8, false);
  texCopy->name = "BiteMask";
  texCopy->wrapMode = gb::TextureWrapMode::Clamp;
  pixelBuffer.assign(static_cast<std::size_t>(w) * h, 0);
}

void BiteMask::AlphaScale(const gb::Texture2D& tex, int w, int h) {
  std::vector<gb::Color32> src = tex.GetPixels32();
  int sw = tex.width();
  int sh = tex.height();
  pixelBuffer.assign(static_cast<std::size_t>(w) * h, 0);
  activePixelsCount = 0;
  float rowStep = static_cast<float>(sh) / h;
  float colStep = static_cast<float>(sw) / w;
  for (int r = 0; r < h; ++r) {
    float sr = std::trunc(r * rowStep);
    for (int c = 0; c < w; ++c) {
      // The row is already cut to a whole number here; a fraction multiplied by the width would
      // shift the column.
      auto i = static_cast<std::size_t>(std::floor(sr * sw + c * colStep));
      uint8_t alpha = i < src.size() ? src[i].a : 0;
      pixelBuffer[static_cast<std::size_t>(r) * w + c] = alpha;
      if (alpha > alphaLimit) ++activePixelsCount;
    }
  }
}

void BiteMask::LoadMask() {
  texCopy->LoadRawTextureData(pixelBuffer);
  texCopy->Apply();
}

void BiteMask::HardenEdge() {
  std::vector<uint8_t> bytes = texCopy->GetRawTextureData();
  for (uint8_t& b : bytes)
    if (b / 255.0f > 0.1f) b = 255;
  texCopy->LoadRawTextureData(bytes);
  texCopy->Apply();
}

void BiteMask::AttachTo(gb::Graphic& picture) const {
  picture.material()->SetTexture("_AlphaTex", texCopy);
}

bool BiteMask::TapInMask(gb::Vector2 screen, int& a, int& b) const {
  a = static_cast<int>(std::ceil(screen.x * screenScale));
  b = static_cast<int>(std::ceil(screen.y * screenScale));
  return pL < a && a < pR && pB < b && b < pT;
}

void BiteMask::Bite(int a, int b) {
  int h = biteHalfTexSize;
  int mw = maskWidth();
  int mh = maskHeight();
  // With `pL` 120 and a tap at a = 130, left is 130 - 120 - 32 = -22: the width drops to 42 and
  // the bite is read from its column 22, so its centre stays at the tap.
  int left = a - pL - h;
  int bottom = b - pB - h;
  int width = biteTexSize;
  int height = biteTexSize;
  int biteX = 0;
  int biteY = 0;
  if (left < 0) {
    width -= -left;
    biteX = -left;
    left = 0;
  } else if (left > mw - biteTexSize) {
    width = mw - left;
  }
  if (bottom < 0) {
    height -= -bottom;
    biteY = -bottom;
    bottom = 0;
  } else if (bottom > mh - biteTexSize) {
    height = mh - bottom;
  }
  if (width <= 0 || height <= 0) return;
  std::vector<gb::Color> mask = texCopy->GetPixels(left, bottom, width, height);
  std::vector<gb::Color> bite = BiteTex->GetPixels(biteX, biteY, width, height);
  for (std::size_t i = 0; i < mask.size(); ++i) {
    float& alpha = mask[i].a;
    // Eaten pixels are skipped, or the edge of a neighbouring bite would bring them back at 0.4.
    // That edge is byte 102, so it still counts as food at the default limit of 50.
    if (alpha <= 0.05f) continue;
    if (bite[i].b < 0.3f) {
      alpha = 0;
    } else if (bite[i].b < 0.8f) {
      alpha = 0.4f;
    }
  }
  texCopy->SetPixels(left, bottom, width, height, mask);
  texCopy->Apply();
}

int BiteMask::CountFood() {
  pixelBuffer = texCopy->rawTextureData();
  int food = 0;
  for (uint8_t b : pixelBuffer)
    if (b > alphaLimit) ++food;
  return food;
}

bool BiteMask::LessThanTwoPercentLeft(int food) const {
  // Starting from 50000 food bytes, 999 left passes and 1000 does not; a mask that began with none
  // never passes.
  return static_cast<float>(food) < activePixelsCount * 0.02f;
}

}  // namespace wok
