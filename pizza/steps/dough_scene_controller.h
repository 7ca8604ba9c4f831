#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "pizza/data/doughs.h"

namespace gb {
class Image;
class Slider;
}  // namespace gb

namespace pizza {

// The dough step ("MakeDough"): pick a dough, drag its ingredients into the bowl, mix with the
// ladle, roll the dough out and pick the shape.
class DoughSceneController : public gb::Component {
  GB_CLASS(DoughSceneController, gb::Component)
 public:
  std::shared_ptr<Doughs> doughs;
  Dough_oven choosenDough;
  int indexOfIngridient = 0;
  bool isDoughReadyForMixing = false;
  // Shown again when the player goes back from the stretch panel.
  gb::Ref<gb::SceneObject> Scroll;
  std::vector<gb::Ref<gb::SceneObject>> ingridientsOnTable;
  // One label per slot; child 0 holds the text.
  std::vector<gb::Ref<gb::SceneObject>> labelsNamesOnTable;
  gb::Ref<gb::SceneObject> choseDoughBtnPrefab;
  // Mixing progress, 0 to 1.
  gb::Ref<gb::Slider> slider;
  gb::Ref<gb::SceneObject> ladle;
  gb::Ref<gb::Image> imageAfterIngridientsInBowl;
  gb::Ref<gb::SceneObject> fillPointAnimations;
  gb::Ref<gb::SceneObject> pointForSliderIfAscpect3_4;
  gb::Ref<gb::SceneObject> DoughTypes;
  // One dough button: child 1 the picture, child 2 the name picture, child 3 the chooser.
  gb::Ref<gb::SceneObject> DoughPrefBtn;
  gb::Ref<gb::SceneObject> forwardBtn;
  gb::Ref<gb::SceneObject> backBtn;
  gb::Ref<gb::SceneObject> backBtnStretch;
  gb::Ref<gb::SceneObject> forwardBtnStretch;
  // 0: making (dough type or mixing), 1: stretching.
  int activePanelIndex = 0;
  gb::Ref<gb::SceneObject> doughType;
  gb::Ref<gb::SceneObject> doughMaking;
  // Child 0 carries StretchDought.
  gb::Ref<gb::SceneObject> doughStretching;
  gb::Ref<gb::SceneObject> Tutorial;
  gb::Ref<gb::SceneObject> fillPoint;
  gb::Ref<gb::SceneObject> LadleTutorialPanel;
  gb::Ref<gb::SceneObject> LadleTutorial;
  gb::Ref<gb::SceneObject> TutorialStretch;
  gb::Ref<gb::SceneObject> topy;
  gb::Ref<gb::SceneObject> DoughShapeInBowl;
  bool tutorialsEnabled = true;

  void Start() override;

  void chooseDough(Dough_oven d);
  void ChooseDoughsInit();
  void moveTutorialToNextIngridient();
  void CheckIfAllIngridientsAreInBowl();
  // One ladle drag event of mixing: 0.002 while below 1; at 1 the forward button shows.
  void Mix();
  void Foward();
  void Back();
  void GoToStretchScreen();
  void GoBackToDoughMaking();
  void DoughStretched();
  // Restarts the step.
  void GoToFirstPanel();
  void GoNextScene() {}

  // The build index of "MakeDough".
  static constexpr int kBuildIndex = 2;
};

}  // namespace pizza
