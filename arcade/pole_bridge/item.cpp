#include "arcade/pole_bridge/item.h"

namespace arcade {

GB_DEFINE_CLASS(Item) {}

}  // namespace arcade
