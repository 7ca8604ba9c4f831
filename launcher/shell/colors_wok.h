#pragma once

#include <string>

namespace launcher {

// Colour names for rich-text debug messages.
enum class Colors_wok {
  aqua,
  black,
  blue,
  brown,
  cyan,
  darkblue,
  fuchsia,
  green,
  grey,
  lightblue,
  lime,
  magenta,
  maroon,
  navy,
  olive,
  purple,
  red,
  silver,
  teal,
  white,
  yellow,
};

// The value's name, as the rich-text tags take it.
std::string ColorName(Colors_wok color);

}  // namespace launcher
