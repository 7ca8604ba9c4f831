/*
 * Offers static helpers that return a new string and leave their arguments unchanged, so one
 * call's result can be passed to the next.
 */
#pragma once

#include <string>

#include "launcher/shell/colors_wok.h"

namespace launcher {

// Rich-text decorations for debug messages.
class StringLoggingExtensions_wok {
 public:
  static std::string Colored(const std::string& message, Colors_wok color);
  // Takes the colour text as it is, for colours that Colors_wok does not list.
  static std::string Colored(const std::string& message, const std::string& colorCode);
  static std::string Sized(const std::string& message, int size);
  static std::string Bold(const std::string& message);
  static std::string Italics(const std::string& message);
};

}  // namespace launcher
