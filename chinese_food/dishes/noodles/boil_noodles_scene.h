#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace wok {

class ItemAction;
class ProgressBar;
struct ItemsColors;

// "BoilNoodles": water poured into the pot, the stove on, the boiling in stages, the plate of
// noodles poured in, the boiling bar, then the strainer takes the noodles to the plate.
class BoilNoodlesScene : public DishScene {
  GB_CLASS(BoilNoodlesScene, DishScene)
 public:
  BoilNoodlesScene() : DishScene("BoilNoodles") {}

  std::shared_ptr<ItemsColors> noodleColors;
  std::vector<gb::Ref<gb::SceneObject>> waterBoilParticles;
  gb::Ref<gb::Transform> MixHolder;
  gb::Ref<gb::Transform> Plate;
  gb::Ref<gb::Transform> PlateEndPos;
  gb::Ref<gb::Transform> NoodlesEndPos;
  gb::Ref<gb::Transform> noodlesPlate;
  gb::Ref<gb::Transform> Strainer;
  gb::Ref<gb::Transform> StrainerStartPos;
  gb::Ref<gb::Transform> StrainerEndPos;
  gb::Ref<gb::Transform> StrainerTagretPos1;  // the drag item's own first target; not read here
  gb::Ref<gb::Transform> StrainerTagretPos2;
  gb::Ref<ItemAction> ButtonStove;
  gb::Ref<ProgressBar> progressBar;

  void FillWater();
  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();

 protected:
  void Prepare() override;
};

// The stove and the plate of the two noodle pots ("BoilNoodles", "CookNoodles").
namespace noodles {
// The stove button's pictures: off (child 0) or on (child 1).
void StovePictures(ItemAction* stove, bool on);
// The plate tilts to -40 degrees in 1 s of physics steps, or back upright.
gb::Sequence TiltPlate(gb::Ref<gb::Transform> plate, bool back);
// The plate leaves by (-5, 0, 0) on an arc in 1 s and is hidden. Run by `owner`.
gb::Sequence PlateLeaves(gb::Component* owner, gb::Ref<gb::Transform> plate);
// The plate comes to `end` on an arc in 1.25 s with `ShowItemSound`. Run by `owner`.
gb::Sequence PlateComes(gb::Component* owner, gb::Ref<gb::Transform> plate, gb::Vector3 end);
}  // namespace noodles

}  // namespace wok
