#pragma once

#include <memory>
#include <string>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

class ItemAction;
class ScrollMenu;
class ScrollMenuGroup;
struct ItemsColors;

// "MakeSpringRolls": a meat and two vegetables picked onto the wrapper, a sauce bottle poured on
// it, then the roll rolled by three taps and a drag.
class MakeSpringRollsScene : public DishScene {
  GB_CLASS(MakeSpringRollsScene, DishScene)
 public:
  MakeSpringRollsScene() : DishScene("MakeSpringRolls") {}

  std::shared_ptr<ScrollMenuGroup> smgMeat;
  std::shared_ptr<ScrollMenuGroup> smgVegetables;
  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<ScrollMenu> scrollMenu2;
  std::shared_ptr<ItemsColors> SpringRollsFlavorColors;
  gb::Ref<gb::Image> imgMeat;
  gb::Ref<gb::Transform> Meat1StartPos;
  gb::Ref<gb::Transform> Meat1EndPos;
  gb::Ref<gb::Image> imgMeat2;
  gb::Ref<gb::Transform> Meat2StartPos;
  gb::Ref<gb::Transform> Meat2EndPos;
  gb::Ref<gb::Image> imgVegetables1;
  gb::Ref<gb::Transform> Vegetables1StartPos;
  gb::Ref<gb::Transform> Vegetables1EndPos;
  gb::Ref<gb::Image> imgVegetables2;
  gb::Ref<gb::Transform> Vegetables2StartPos;
  gb::Ref<gb::Transform> Vegetables2EndPos;
  gb::Ref<gb::Image> imgSauce;
  gb::Ref<ItemAction> actionSpringRolls;
  gb::Ref<gb::Animator> animSpringRoll;

  void ScrollMenuButtonClicked(int index);
  void NextPhase(std::string step) override;
  void ShapeSprinRolls(int count);
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;
  void OnReady() override;

 private:
  // `a` (and `b` beside it, taking its colour) from start to end over 1 s of physics steps,
  // fading in.
  gb::Sequence Glide(gb::Image* a, gb::Transform* aFrom, gb::Transform* aTo, gb::Image* b,
                     gb::Transform* bFrom, gb::Transform* bTo);
};

}  // namespace wok
