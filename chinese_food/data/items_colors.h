#pragma once

#include <vector>

#include "engine/engine.h"

namespace wok {

// A colour list shared by the colour pages of the pickers and the dish scenes.
struct ItemsColors {
  std::vector<gb::Color> colors;
};

}  // namespace wok
