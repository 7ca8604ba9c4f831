#include "arcade/knife/knife_hop.h"

namespace arcade {

GB_DEFINE_CLASS(Knife_hop) {}

}  // namespace arcade
