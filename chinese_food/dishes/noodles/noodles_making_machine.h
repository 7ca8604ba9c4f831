#pragma once

#include <memory>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

class ItemAction;
class ScrollMenu;
struct ItemsColors;

// "NoodlesMakingMachine": a dough picked from the strip flies into the machine, the cable is
// plugged in, the machine runs; the chosen colour goes on in `GameData.selectedColor`.
class NoodlesMakingMachine : public DishScene {
  GB_CLASS(NoodlesMakingMachine, DishScene)
 public:
  NoodlesMakingMachine() : DishScene("NoodlesMakingMachine") {}

  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<gb::Transform> scrollMenuContent;
  gb::Ref<gb::Transform> DoughParent;
  gb::Ref<gb::Transform> Cable;
  gb::Ref<gb::Animator> animNoodleMachine;
  std::shared_ptr<ItemsColors> noodleColors;
  gb::Ref<gb::Image> noodlesPlate;
  gb::Ref<gb::Image> noodlesMachine;
  gb::Ref<ItemAction> ButtonNoodleMachine;
  gb::Ref<gb::Transform> Dough;

  void ScrollMenuButtonClicked(int i);
  void NextPhase(std::string step) override;
  void NooldesMachineAnimEnd();
  gb::Sequence CNextPhase();

 protected:
  void OnOpeningWait(int i) override;
  void OnHome() override;
  void OnNo() override;
};

}  // namespace wok
