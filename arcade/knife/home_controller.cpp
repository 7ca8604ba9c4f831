/*
 * Registers a scene controller without fields or methods of its own.
 */
#include "arcade/knife/home_controller.h"

namespace arcade {

GB_DEFINE_CLASS(HomeController) {}

}  // namespace arcade
