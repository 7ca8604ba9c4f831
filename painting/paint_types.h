#pragma once

namespace DaubCanvas {

// What a press and a drag do. Stamp is known only to a canvas whose variant has the stamp mode;
// elsewhere it is an unknown mode and draws nothing.
enum class DrawMode { Default = 0, CustomBrush = 1, FloodFill = 2, Pattern = 3, Stamp = 4 };

// Where a stamp's colour comes from.
enum class BrushProperties { Clear = 0, Default = 1, Simple = 2, Pattern = 3 };

// Shape of the vector and pattern brushes.
enum class VectorBrush { Circle = 0, Rectangular = 1 };

// The kinds of recorded stroke (`UStep::type`). StampStroke is recorded only by a canvas with
// the stamp mode.
enum StepType {
  BitmapStroke = 0,
  VectorStroke = 1,
  FloodFillStep = 2,
  StampStroke = 3,
  LineStroke = 4
};

}  // namespace DaubCanvas
