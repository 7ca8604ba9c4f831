/*
 * Uses the colour's number as an index into a table of names, so the table must keep the enum's
 * order; 21, one past yellow, gives "21".
 */
#include "launcher/shell/colors_wok.h"

#include <array>

namespace launcher {

std::string ColorName(Colors_wok color) {
  static constexpr std::array<const char*, 21> names = {
      "aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
      "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
      "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
  // A negative value turns into a huge index, so the single bound check covers both ends.
  auto i = static_cast<std::size_t>(color);
  return i < names.size() ? names[i] : std::to_string(static_cast<int>(color));
}

}  // namespace launcher
