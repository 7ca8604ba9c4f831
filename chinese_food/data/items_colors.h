#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace wok {

// A colour list shared by the colour pages of the pickers and the dish scenes.
struct ItemsColors {
  std::vector<gb::Color> colors;

  // Colour `index`, or null with a warning naming `user` when the list has none there: the
  // dish scenes index it with choices carried from earlier scenes, which may be missing.
  const gb::Color* At(int index, std::string_view user) const {
    if (index >= 0 && index < static_cast<int>(colors.size())) return &colors[index];
    gb::Debug::LogWarning(std::string(user) + ": no colour " + std::to_string(index) + " (of " +
                          std::to_string(colors.size()) + ")");
    return nullptr;
  }
};

}  // namespace wok
