#include "pizza/frame/raycast_target.h"

namespace pizza {

GB_DEFINE_CLASS(RaycastTarget) {}

}  // namespace pizza
