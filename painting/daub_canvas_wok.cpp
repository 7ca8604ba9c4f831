/*
 * Routes the core's upload callback to one static hook shared by all instances.
 */
#include "painting/daub_canvas_wok.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(DaubCanvas_wok) {}

void DaubCanvas_wok::AfterUpload() {
  // Null until a hook is installed.
  if (afterUploadHook_) afterUploadHook_();
}

}  // namespace DaubCanvas
