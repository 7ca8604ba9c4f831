#pragma once

#include "painting/canvas_core.h"

namespace DaubCanvas {

// The pizza game's painting canvas (the sauce): the canvas core with the pizza variant — the
// Stamp mode, joining above `brushSize`, the input log lines, the quad and mask set-up as they
// are, the ray along +z and the mask test in the vector stamps. The game sets `paintGate`.
class DaubCanvas : public CanvasCore {
  GB_CLASS(DaubCanvas, CanvasCore)
 public:
  DaubCanvas();
};

}  // namespace DaubCanvas
