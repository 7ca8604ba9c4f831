/*
 * Turns the screen size, or its density, into a scale factor and writes it into a root canvas.
 * Blended factors are kept between calls.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace gb {

GB_DEFINE_CLASS(CanvasScaler) {}

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return Screen::dpi() / (defaultSpriteDPI > 0 ? defaultSpriteDPI : 96.0f);
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  // A reference side of zero or less can't be divided by, so the canvas stays unscaled.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float w = static_cast<float>(screenWidth) / referenceResolution.x;
  float h = static_cast<float>(screenHeight) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      // For 720 x 1920 against 1080 x 1920 the ratios are 0.667 and 1. Expand takes 0.667, so the
      // canvas is never smaller than the reference; Shrink takes 1, so it is never larger.
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Asked on every read of a rectangle below the canvas: the blend is kept while w, h and the
  // match stay the same.
  if (blend_.w == w && blend_.h == h && blend_.match == matchWidthOrHeight) return blend_.factor;
  float logW = std::log2(w), logH = std::log2(h);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // The match is stored as given, not clamped, because the comparison above uses the raw field.
  blend_ = {w, h, matchWidthOrHeight, std::exp2(logW + (logH - logW) * m)};
  return blend_.factor;
}

void CanvasScaler::Apply() {
  if (!enabled()) return;
  if (Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas())
    c->scaleFactor = ComputeScaleFactor(Screen::width(), Screen::height());
}

}  // namespace gb
