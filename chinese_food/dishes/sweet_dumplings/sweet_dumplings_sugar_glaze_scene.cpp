/*
 * Tints the dumpling pictures with the chosen flavour when the scene is prepared, then counts the
 * coats reported through FinishAddingSugar until the fourth completes the step.
 */
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar_glaze_scene.h"

#include "chinese_food/data/items_colors.h"
#include "chinese_food/dishes/sweet_dumplings/sweet_dumplings_sugar.h"
#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/game_data.h"
#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(SweetDumplingsSugarGlazeScene) {
  GB_FIELD(sweetDumplingsDone);
  m.Method("FinishAddingSugar", &SweetDumplingsSugarGlazeScene::FinishAddingSugar);
}

void SweetDumplingsSugarGlazeScene::Prepare() {
  SweetDumplingsSugar::bFirstTut = true;
  // A flavour the table lacks is logged once and leaves the pictures as they are.
  for (const auto& img : sweetDumplingsImgs)
    if (!dish::Tint(img.get(), sweetsColors.get(), GameData::selectedFlavor,
                    "SweetDumplingsSugarGlazeScene"))
      break;
  DragItem::OneItemEnabledNo = 1;
}

void SweetDumplingsSugarGlazeScene::FinishAddingSugar() {
  ++sweetDumplingsDone;
  // The test is for equality, so a fifth report would raise the count to 5 without completing the
  // step a second time.
  if (sweetDumplingsDone == 4) CompletionStep();
}

}  // namespace wok
