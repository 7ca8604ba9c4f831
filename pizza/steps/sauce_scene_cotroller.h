#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "pizza/data/ingridient.h"

namespace gb {
class Image;
class Slider;
}  // namespace gb

namespace pizza {

// The sauce step ("MakeSauce"): the recipe's ingredients are worked one after the other; one that
// needs cutting goes to the cutting board first, salt and pepper are ground over the bowl, and
// when all are in the ladle mixes the sauce.
class SauceSceneCotroller : public gb::Component {
  GB_CLASS(SauceSceneCotroller, gb::Component)
 public:
  gb::Ref<gb::SceneObject> bowl;
  gb::Ref<gb::SceneObject> CuttingObjHolder;
  std::shared_ptr<Sauces> sauces;
  Sauce choosenSauce;
  int indexOfIngridient = 0;
  std::vector<gb::Ref<gb::SceneObject>> ingridientsOnTable;
  gb::Ref<gb::Slider> slider;
  gb::Ref<gb::SceneObject> ladle;
  gb::Ref<gb::SceneObject> knife;
  // Pieces of the current ingredient finished so far.
  int indexForCut = 0;
  gb::Vector3 startPosOfNextFruit;
  Ingridient currentIngridient;
  gb::Ref<gb::SceneObject> Tutorial;
  gb::Ref<gb::SceneObject> ladleTutorial;
  gb::Ref<gb::SceneObject> CutTutorial;
  gb::Ref<gb::SceneObject> MakeSauce;
  gb::Ref<gb::SceneObject> cuttingPanel;
  gb::Ref<gb::SceneObject> forwardBtnFinishedSauce;
  gb::Ref<gb::SceneObject> fillPoint;
  gb::Ref<gb::SceneObject> fillPointAnimations;
  gb::Ref<gb::Image> imageAfterIngridientsInBowl;
  // One label per slot; child 0 holds the text.
  std::vector<gb::Ref<gb::SceneObject>> labelNames;
  bool tutorialsEnabled = true;

  void Start() override;

  void GoToCutting();
  void putNextCutObjOnStand();
  // Slides a piece onto the board, then arms the knife.
  gb::Sequence putFruitOnStandForCutting(gb::Ref<gb::SceneObject> piece);
  void AllCutted();
  void GoToMakeSauce();
  void CheckIfAllIngridientsAreInBowl();
  void moveTutorialToNextIngridient();
  // One ladle drag event of mixing.
  void Mix();
  void GoBackOnDoughStretchScene();
  void Forward();
  void back();

  static constexpr int kBuildIndex = 3;

 private:
  // A new piece of the current ingredient on the board, sliding in.
  void PutPiece(const ObjectTemplate& from);
  gb::SceneObject* Slot(int i) const;
};

}  // namespace pizza
