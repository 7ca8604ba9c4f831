/*
 * Colours the eating scene from the flavours and sauce kept in GameData: pieces first, then the
 * bowl, then the sauce layers.
 */
#include "chinese_food/dishes/dim_sum/eat_dim_sum.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/dim_sum/cook_dim_sum_scene.h"
#include "chinese_food/frame/game_data.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(EatDimSum) {
  GB_FIELD(dimSumLeft);
}

const DipToMouthRow& EatDimSum::differences() const {
  static const DipToMouthRow row{true, true, false};
  return row;
}

// One block: a colour that is missing ends it, and what was set stays set.
void EatDimSum::ColourFromTables() {
  if (!ColourDimSumPieces(dimSumPieces, dimSumDoughColors.get(), "EatDimSum")) return;
  // With no sauce chosen (-1) this ends the colouring, leaving the pieces in their flavours.
  if (!dish::Tint(imgSauce.get(), dimSumSauceColors.get(), GameData::selectedColor, "EatDimSum"))
    return;
  // Read back from the bowl so the layers match it; without a bowl picture they turn white.
  const gb::Color sauce = imgSauce ? imgSauce->color : gb::Color::white();
  for (std::size_t i = 0; i < 4; ++i) {
    if (i >= dimSumSauce.size()) {
      gb::Debug::LogWarning("EatDimSum: no sauce layer " + std::to_string(i));
      return;
    }
    if (dimSumSauce[i]) dimSumSauce[i]->color = sauce;
  }
}

}  // namespace wok
