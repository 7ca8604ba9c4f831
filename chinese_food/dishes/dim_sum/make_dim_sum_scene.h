#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

class ItemAction;
class Scoop;
class ScrollMenu;
struct ItemsColors;

// "DimSumMakingMachine": the cable in, flavour bottles poured on the dough, four machine runs of
// one piece each; then each piece is filled with the scoop, folded by three taps and sent into
// the steamer by a fourth. The pieces' flavours go on in `GameData.dimSumFlavors`.
class MakeDimSumScene : public DishScene {
  GB_CLASS(MakeDimSumScene, DishScene)
 public:
  MakeDimSumScene() : DishScene("DimSumMakingMachine") {}

  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<gb::Transform> DoughParent;
  gb::Ref<gb::Transform> Cable;
  gb::Ref<gb::Animator> animDimSumMachine;
  std::shared_ptr<ItemsColors> dimSumColors;
  gb::Ref<gb::Image> dimSumDough;
  std::vector<gb::Ref<gb::Image>> dimSumPiece;
  gb::Ref<gb::Image> imgDimSumDoughFlavor;
  gb::Ref<ItemAction> ButtonDimSumMachine;
  gb::Ref<gb::Transform> Plate;
  gb::Ref<gb::Transform> PlateHolder;
  gb::Ref<gb::Transform> FillDoughPos;
  int selectedFlavor = -1;
  gb::Ref<gb::Transform> fillPlateHolder;
  gb::Ref<gb::Transform> fillPlateEndPos;
  gb::Ref<Scoop> scoop;
  gb::Ref<gb::Transform> scoopEndPos;
  gb::Ref<gb::Transform> bambooSteamer;
  gb::Ref<gb::Transform> bambooSteamerEndPos;
  std::vector<gb::Ref<gb::Transform>> dimSumBSEndPos;
  int dimSumLeftToDo = 3;
  bool bShowTut2 = true;

  void NextPhase(std::string step) override;
  void ShapeDimSum(int k);
  gb::Sequence CNextPhase();
  gb::Sequence CChangeDoughColor();
  gb::Sequence CShapeDimSum(int k);

 protected:
  void Prepare() override;
  void OnOpeningWait(int i) override;

 private:
  gb::Sequence ChangeToFilling();
  // A piece moves to the working place growing to 1.8, at `speed` per physics step.
  gb::Sequence ToWorkingPlace(gb::Ref<gb::Image> piece, float speed);
  void MachineButtonPictures(bool running);
};

}  // namespace wok
