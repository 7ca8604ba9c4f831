#include "arcade/pole_bridge/home_panel_view.h"

namespace arcade {

GB_DEFINE_CLASS(HomePanelView) {}

}  // namespace arcade
