/*
 * Defines the class without registering methods or fields of its own.
 */
#include "painting/paint_demo_controller_wok.h"

namespace DaubCanvas {

GB_DEFINE_CLASS(PaintDemoController_wok) {}

}  // namespace DaubCanvas
