/*
 * Registers the touch target, with no methods or fields by name.
 */
#include "pizza/frame/raycast_target.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(RaycastTarget) {}

}  // namespace pizza
