#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace gb {
class Image;
}

namespace wok {

class ItemAction;
class ScrollMenu;
struct ItemsColors;

// "CookDimSum": the steamer's lid dragged off, the cooker on, then one sauce dragged from the
// strip onto the dish; the sauce goes on in `GameData.selectedColor`.
class CookDimSumScene : public DishScene {
  GB_CLASS(CookDimSumScene, DishScene)
 public:
  CookDimSumScene() : DishScene("CookDimSum") {}

  gb::Ref<ScrollMenu> scrollMenu;
  gb::Ref<gb::Animator> animDeepFryer;
  gb::Ref<ItemAction> ButtonDeepFryer;
  std::shared_ptr<ItemsColors> dimSumColors;
  std::vector<gb::Ref<gb::Image>> dimSumPieces;
  gb::Ref<gb::ParticleSystem> psSmoke;
  int selectedSauce = -1;

  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;
};

// The dim-sum pieces of the later scenes: piece i (in the order the machine made them) takes
// the colour of its flavour in `GameData.dimSumFlavors`; a piece without one keeps its colour.
// False when a flavour has no colour (logged); the pieces before it are coloured.
bool ColourDimSumPieces(const std::vector<gb::Ref<gb::Image>>& pieces, const ItemsColors* colors,
                        std::string_view user);

}  // namespace wok
