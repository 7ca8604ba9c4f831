/*
 * Registers GameController with the engine, adding no named methods or fields.
 */
#include "arcade/knife/game_controller.h"

namespace arcade {

GB_DEFINE_CLASS(GameController) {}

}  // namespace arcade
