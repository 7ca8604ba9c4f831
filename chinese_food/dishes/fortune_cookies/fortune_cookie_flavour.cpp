/*
 * Reads a flavour from a jar's report and finds the colour of the flavour chosen. "JF3" gives
 * flavour 2, counted from 0. Nothing here writes GameData::selectedFlavor; the caller has to store
 * what FromJar returns before Chosen can see it.
 */
#include "chinese_food/dishes/fortune_cookies/fortune_cookie_flavour.h"

#include <string>

#include "chinese_food/data/items_colors.h"
#include "chinese_food/frame/game_data.h"

namespace wok {

std::optional<int> FortuneCookieFlavour::FromJar(std::string_view step) {
  if (step.size() < 3 || step.substr(0, 2) != "JF") return std::nullopt;
  if (step[2] < '1' || step[2] > '9') return std::nullopt;
  return step[2] - '1';
}

int FortuneCookieFlavour::Chosen() {
  return GameData::selectedFlavor < 0 ? 0 : GameData::selectedFlavor.get();
}

const gb::Color* FortuneCookieFlavour::ChosenColour(const ItemsColors* colors,
                                                    std::string_view user) {
  if (!colors) {
    gb::Debug::LogWarning(std::string(user) + ": no colour list");
    return nullptr;
  }
  return colors->At(Chosen(), user);
}

}  // namespace wok
