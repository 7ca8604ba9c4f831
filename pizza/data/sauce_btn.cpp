#include "pizza/data/sauce_btn.h"

namespace pizza {

GB_DEFINE_CLASS(sauceBtn) {}

}  // namespace pizza
