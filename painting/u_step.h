#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "painting/paint_types.h"

namespace gb {
class Texture2D;
}

namespace DaubCanvas {

class CanvasCore;

// Which entries of a multi-touch line step's `drawCoordinates` one finger drew.
class TouchCoordinates {
 public:
  int fingerId = 0;
  std::vector<int> coordinatesIndex;
};

// A texel where a stroke built its lock area, and the number of texels the step had recorded
// by then: the replay builds the same lock area at the same point of the stroke.
struct LockAreaStart {
  gb::Vector2 texel;
  int coordinateIndex = 0;
};

// One recorded stroke: the canvas settings it was drawn with and the texels it passed. It holds
// no pixels (only the brush and pattern textures).
class UStep {
 public:
  int type = 0;  // a StepType
  BrushProperties brushMode = BrushProperties::Default;
  DrawMode drawMode = DrawMode::CustomBrush;
  int brushSize = 0;
  std::shared_ptr<gb::Texture2D> brushTexture;
  std::shared_ptr<gb::Texture2D> patternTexture;
  bool useAdditiveColors = false;
  bool canDrawOnBlack = false;
  gb::Color paintColor;
  bool useLockArea = false;
  bool useCustomBrushAlpha = false;
  bool connectBrushStrokes = false;
  bool useMaskLayerOnly = false;
  bool useTreshold = false;
  bool useMaskImage = false;
  float brushAlphaStrength = 0;
  std::vector<gb::Vector2> drawCoordinates;
  VectorBrush vectorBrushType = VectorBrush::Circle;
  int brushWidth = 0;
  int brushHeight = 0;
  bool isLine = false;
  int lineEgdeSize = 0;
  bool isPatternLine = false;
  // Only multi-touch line strokes have one.
  std::optional<std::vector<TouchCoordinates>> touchCoordinates;
  // Where the stroke built its lock area (strokes with `useLockArea`).
  std::vector<LockAreaStart> lockAreaStarts;

  // Copies the canvas settings into the step (`paintColor` as floats); `type`, the texels and
  // the finger lists are left to the caller.
  void SetStepPropertiesFromEngine(const CanvasCore& paintEngine);
  // Writes the settings back (`customBrush` = `brushTexture`, `pattenTexture` =
  // `patternTexture`); the brush and pattern images are not read again.
  void SetPropertiesFromStep(CanvasCore& paintEngine) const;
  // Records the newest texel for finger `fId`.
  void AddTouchCoordinate(int fId);
};

}  // namespace DaubCanvas
