/*
 * Registers the graphic with no fields or methods of its own.
 */
#include "chinese_food/frame/raycast_target_wok.h"

namespace wok {

GB_DEFINE_CLASS(RaycastTarget_wok) {}

}  // namespace wok
