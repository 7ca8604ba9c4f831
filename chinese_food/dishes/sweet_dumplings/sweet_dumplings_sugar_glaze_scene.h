#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

struct ItemsColors;

// "SugarGlaze": four dumplings in the chosen flavour are rolled in the sugar tray one at a time
// (`SweetDumplingsSugar`); the fourth coat completes the scene.
class SweetDumplingsSugarGlazeScene : public DishScene {
  GB_CLASS(SweetDumplingsSugarGlazeScene, DishScene)
 public:
  SweetDumplingsSugarGlazeScene() : DishScene("SugarGlaze") {}

  std::vector<gb::Ref<gb::Image>> sweetDumplingsImgs;
  std::shared_ptr<ItemsColors> sweetsColors;
  int sweetDumplingsDone = 0;

  // A dumpling is coated.
  void FinishAddingSugar();

 protected:
  void Prepare() override;
};

}  // namespace wok
