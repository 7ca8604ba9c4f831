/*
 * Registers the marker class with the engine, exposing no methods or fields.
 */
#include "launcher/shell/sell_read_me.h"

namespace launcher {

using namespace gb;

GB_DEFINE_CLASS(SellReadMe) {}

}  // namespace launcher
