/*
 * Gives the shared undo logic the DaubCanvas_wok on the manager's own object.
 */
#include "painting/paint_undo_manager_wok.h"

#include "painting/daub_canvas_wok.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(PaintUndoManager_wok) {}

CanvasCore* PaintUndoManager_wok::FindOwnCanvas() {
  return GetComponent<DaubCanvas_wok>();
}

}  // namespace DaubCanvas
