#pragma once

#include <memory>
#include <vector>

#include "chinese_food/dishes/shared/dish_scene.h"

namespace wok {

class ItemAction;
class ProgressBar;
class Spoon;
struct ItemsColors;

// "CookSweetDumplings": the stove on, the plate of coated dumplings tipped into the pot, five
// seconds of boiling that dissolve the coats, then the strainer lifts the dumplings out one at a
// time onto the plate: the k-th one lifted goes to drop spot k.
class CookSweetDumplingsScene : public DishScene {
  GB_CLASS(CookSweetDumplingsScene, DishScene)
 public:
  CookSweetDumplingsScene() : DishScene("CookSweetDumplings") {}

  std::shared_ptr<ItemsColors> sweetDumplingsDoughColors;
  std::vector<gb::Ref<gb::SceneObject>> waterBoilParticles;
  gb::Ref<gb::Transform> MixHolder;
  gb::Ref<gb::Transform> Plate;
  gb::Ref<gb::Transform> PlateEndPos;
  gb::Ref<Spoon> spoon;
  gb::Ref<gb::Transform> StrainerStartPos;
  gb::Ref<gb::Transform> StrainerEndPos;
  gb::Ref<ItemAction> ButtonStove;
  gb::Ref<ProgressBar> progressBar;
  gb::Ref<gb::SceneObject> DishCollider;
  std::vector<gb::Ref<gb::Transform>> dumpplings;
  std::vector<gb::Ref<gb::Transform>> dumpplingsEndPositions;
  int dumplingsDone = 0;

  void NextPhase(std::string step) override;
  gb::Sequence CNextPhase();
  gb::Sequence StartBoiling();

 protected:
  void Prepare() override;
  void OnReady() override;

 private:
  // The strainer's targets after a drop: the dumplings still in the pot, in their order.
  void TargetDumplingsInPot();
  void StopAndHideSteam(bool hide);
};

}  // namespace wok
