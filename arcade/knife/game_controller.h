/*
 * Declares a BaseController subclass that adds no members of its own.
 */
#pragma once

#include "arcade/knife/base_controller.h"

namespace arcade {

class GameController : public BaseController {
  GB_CLASS(GameController, BaseController)
};

}  // namespace arcade
