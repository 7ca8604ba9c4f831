/*
 * Registers the class; its whole behaviour is in the header.
 */
#include "engine/ui/raycast_target_graphic.h"

namespace gb {

GB_DEFINE_CLASS(RaycastTargetGraphic) {}

}  // namespace gb
