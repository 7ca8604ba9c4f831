#include "launcher/shell/sell_read_me.h"

namespace launcher {

GB_DEFINE_CLASS(SellReadMe) {}

}  // namespace launcher
