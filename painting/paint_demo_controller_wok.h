#pragma once

#include "painting/paint_demo_core.h"

namespace DaubCanvas {

// The cooking game's sample paint screen (scene "PaintDemo_wok"); nothing in the game calls it.
class PaintDemoController_wok : public PaintDemoCore {
  GB_CLASS(PaintDemoController_wok, PaintDemoCore)
};

}  // namespace DaubCanvas
