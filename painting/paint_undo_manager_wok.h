#pragma once

#include "painting/undo_manager_core.h"

namespace DaubCanvas {

// The cooking game's undo manager: on the canvas's object, linked to its DaubCanvas_wok at
// wake-up; undo restores the base copy and draws every remaining step again.
class PaintUndoManager_wok : public UndoManagerCore {
  GB_CLASS(PaintUndoManager_wok, UndoManagerCore)

 protected:
  CanvasCore* FindOwnCanvas() override;
};

}  // namespace DaubCanvas
