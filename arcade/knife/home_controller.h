/*
 * Declares a controller that takes its behaviour from BaseController unchanged.
 */
#pragma once

#include "arcade/knife/base_controller.h"

namespace arcade {

class HomeController : public BaseController {
  GB_CLASS(HomeController, BaseController)
};

}  // namespace arcade
