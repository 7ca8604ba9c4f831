#include "arcade/pole_bridge/home_panel_view.h"

namespace arcade {

using namespace gb;

GB_DEFINE_CLASS(HomePanelView) {}

}  // namespace arcade
