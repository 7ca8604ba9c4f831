#pragma once

#include <memory>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

class ItemAction;
class ProgressBar;
class ScrollMenu;
class ScrollMenuGroup;
struct ItemsColors;

// "CookNoodles": oil, the stove, the boiled noodles tipped into the pan, a meat and two
// vegetables from the strip, three condiments, stirring with the spatula, the plating and the
// picture of the meal that the eating scene shows.
class CookNoodlesScene : public DishScene {
  GB_CLASS(CookNoodlesScene, DishScene)
 public:
  CookNoodlesScene() : DishScene("CookNoodles") {}

  std::shared_ptr<ScrollMenuGroup> smgMeat;
  std::shared_ptr<ScrollMenuGroup> smgVegetables;
  gb::Ref<ScrollMenu> scrollMenu;
  std::shared_ptr<ItemsColors> noodleColors;
  gb::Ref<gb::Image> oilFryingPan;
  gb::Ref<gb::Transform> MixHolder;
  gb::Ref<gb::Transform> Plate;
  gb::Ref<gb::Transform> PlateEndPos;
  gb::Ref<gb::Transform> NoodlesEndPos;
  gb::Ref<gb::Transform> noodlesPlate;
  gb::Ref<gb::Image> imgMeat;
  gb::Ref<gb::Image> imgVegetables1;
  gb::Ref<gb::Image> imgVegetables2;
  gb::Ref<gb::Transform> MeatStartPos;
  gb::Ref<gb::Transform> MeatEndPos;
  gb::Ref<gb::Transform> Vegetables1StartPos;
  gb::Ref<gb::Transform> Vegetables1EndPos;
  gb::Ref<gb::Transform> Vegetables2StartPos;
  gb::Ref<gb::Transform> Vegetables2EndPos;
  gb::Ref<gb::SceneObject> smokeParticles;
  gb::Ref<ItemAction> ButtonStove;
  gb::Ref<ProgressBar> progressBar;
  float mixingTime = 0;
  gb::Ref<gb::Animator> animIngredients;
  gb::Ref<gb::Image> imgSoySauce;
  gb::Ref<gb::Transform> Spatula;
  gb::Ref<gb::Transform> SpatulaStartPos;
  gb::Ref<gb::Transform> SpatulaEndPos;
  gb::Ref<gb::Transform> SpatulaEndAnimPos;
  gb::Ref<gb::Animator> EndGameAnim;
  gb::Ref<gb::Image> imgNoodlesSC;
  gb::Ref<gb::Image> imgMeatSC;
  gb::Ref<gb::Image> imgVegetablesSC;
  gb::Ref<gb::Image> imgVegetables2SC;

  void Update() override;
  void NextPhase(std::string step) override;
  void ScrollMenuButtonClicked(int i);
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;

 private:
  // The ingredient of the pick's phase flies into the pan (phases 4, 6, 8).
  gb::Sequence IngredientFlight();
  gb::Sequence SpatulaComes();
  gb::Sequence Plating();
};

}  // namespace wok
