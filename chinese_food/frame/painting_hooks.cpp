/*
 * Routes the canvas class's after-upload hook to `Tutorial::Stop`; installing it needs no canvas.
 */
#include "chinese_food/frame/painting_hooks.h"

#include "chinese_food/frame/tutorial.h"
#include "painting/daub_canvas_wok.h"

namespace wok {

void InstallPaintingHooks() {
  DaubCanvas::DaubCanvas_wok::SetAfterUploadHook(&Tutorial::Stop);
}

}  // namespace wok
