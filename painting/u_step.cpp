/*
 * Moves paint settings between a canvas and a recorded step, and sorts a step's texels by finger.
 * The two copy functions mirror each other field by field, and a replay uses them as a pair: it
 * captures the live settings in a temporary step and writes them back at the end. A setting added
 * to just one of them would be lost on the way back or overwritten with the step's default.
 */
#include "painting/u_step.h"

#include "engine/engine.h"
#include "painting/canvas_core.h"

namespace DaubCanvas {

void UStep::SetStepPropertiesFromEngine(const CanvasCore& c) {
  brushMode = c.brushMode;
  drawMode = c.drawMode;
  brushSize = c.brushSize;
  brushTexture = c.customBrush;
  patternTexture = c.pattenTexture;
  useAdditiveColors = c.useAdditiveColors;
  canDrawOnBlack = c.canDrawOnBlack;
  paintColor = BytesToColor(c.paintColor);
  useLockArea = c.useLockArea;
  useCustomBrushAlpha = c.useCustomBrushAlpha;
  connectBrushStrokes = c.connectBrushStokes;
  useMaskLayerOnly = c.useMaskLayerOnly;
  // Just the switch is kept, not the threshold's value, so a replayed fill uses the value the
  // canvas has at that moment.
  useTreshold = c.useThreshold;
  useMaskImage = c.useMaskImage;
  brushAlphaStrength = c.brushAlphaStrength;
  vectorBrushType = c.vectorBrushType;
  brushWidth = c.customBrushWidth;
  brushHeight = c.customBrushHeight;
  isLine = c.isLinePaint;
  lineEgdeSize = c.lineEdgeSize;
  isPatternLine = c.isPatternLine;
}

void UStep::SetPropertiesFromStep(CanvasCore& c) const {
  c.brushMode = brushMode;
  c.drawMode = drawMode;
  c.brushSize = brushSize;
  c.customBrush = brushTexture;
  c.pattenTexture = patternTexture;
  c.useAdditiveColors = useAdditiveColors;
  c.canDrawOnBlack = canDrawOnBlack;
  c.paintColor = ColorToBytes(paintColor);
  c.useLockArea = useLockArea;
  c.useCustomBrushAlpha = useCustomBrushAlpha;
  c.connectBrushStokes = connectBrushStrokes;
  c.useMaskLayerOnly = useMaskLayerOnly;
  c.useThreshold = useTreshold;
  c.useMaskImage = useMaskImage;
  c.brushAlphaStrength = brushAlphaStrength;
  c.vectorBrushType = vectorBrushType;
  c.customBrushWidth = brushWidth;
  c.customBrushHeight = brushHeight;
  c.isLinePaint = isLine;
  c.lineEdgeSize = lineEgdeSize;
  c.isPatternLine = isPatternLine;
}

// Call it after the texel has joined `drawCoordinates`, since the index stored is that of the last
// entry. When fingers 0 and 1 alternate over four texels, finger 0 gets 0 and 2, finger 1 gets 1
// and 3.
void UStep::AddTouchCoordinate(int fId) {
  gb::Debug::Log("ADD TOUCH COORDINATE");
  // Having this list at all is what makes a line step replay finger by finger.
  if (!touchCoordinates) touchCoordinates.emplace();
  TouchCoordinates* entry = nullptr;
  if (touchCoordinates->empty()) {
    gb::Debug::Log("ADD TOUCH COORDINATE FIRST TIME");
    entry = &touchCoordinates->emplace_back();
    entry->fingerId = fId;
  } else {
    for (TouchCoordinates& t : *touchCoordinates) {
      if (t.fingerId == fId) {
        entry = &t;
        break;
      }
    }
    if (entry) {
      gb::Debug::Log("ADD TOUCH COORDINATE EXISTING");
    } else {
      gb::Debug::Log("ADD TOUCH NEW");
      entry = &touchCoordinates->emplace_back();
      entry->fingerId = fId;
    }
  }
  entry->coordinatesIndex.push_back(static_cast<int>(drawCoordinates.size()) - 1);
}

}  // namespace DaubCanvas
