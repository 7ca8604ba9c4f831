#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace wok {

struct ItemsColors;

// The cookie flavour that the batter's jar fixes for the whole fortune-cookie chain
// (`GameData::selectedFlavor`).
class FortuneCookieFlavour {
 public:
  FortuneCookieFlavour() = delete;

  // A jar's report: "JF" and the jar's number 1 to 9 (only the one character after "JF" is
  // read) gives the flavour, the number - 1; "JF0", "JF" and a non-digit and every other string
  // give none.
  static std::optional<int> FromJar(std::string_view step);
  // The chosen flavour; none chosen yet (below 0) counts as flavour 0.
  static int Chosen();
  // The chosen flavour's colour in `colors`; a missing list or colour is logged (naming `user`)
  // and gives null, so the caller keeps the colour it had.
  static const gb::Color* ChosenColour(const ItemsColors* colors, std::string_view user);
};

}  // namespace wok
