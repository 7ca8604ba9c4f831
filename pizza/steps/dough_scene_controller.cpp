/*
 * Runs the dough step through its panels: choosing a dough, filling the bowl and mixing, then
 * stretching. The chosen dough is kept in choosenDough and supplies the sprites, names and colours
 * of the later panels, so chooseDough has to run before them. indexOfIngridient tells how far the
 * filling has come, and activePanelIndex is 0 for making and 1 for stretching. Start picks the
 * opening panel by comparing the manager's last scene index with this scene's own.
 */
#include "pizza/steps/dough_scene_controller.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/steps/dough_choose_btn.h"
#include "pizza/steps/dough_stretch_tutorial.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/ingridient_tutorial.h"
#include "pizza/steps/ladle.h"
#include "pizza/steps/ladle_tutorial.h"
#include "pizza/steps/stretch_dought.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(DoughSceneController) {
  m.Method("ChooseDoughsInit", &DoughSceneController::ChooseDoughsInit);
  m.Method("moveTutorialToNextIngridient", &DoughSceneController::moveTutorialToNextIngridient);
  m.Method("CheckIfAllIngridientsAreInBowl", &DoughSceneController::CheckIfAllIngridientsAreInBowl);
  m.Method("Mix", &DoughSceneController::Mix);
  m.Method("Foward", &DoughSceneController::Foward);
  m.Method("Back", &DoughSceneController::Back);
  m.Method("GoToStretchScreen", &DoughSceneController::GoToStretchScreen);
  m.Method("GoBackToDoughMaking", &DoughSceneController::GoBackToDoughMaking);
  m.Method("DoughStretched", &DoughSceneController::DoughStretched);
  m.Method("GoToFirstPanel", &DoughSceneController::GoToFirstPanel);
  m.Method("GoNextScene", &DoughSceneController::GoNextScene);
  GB_FIELD(indexOfIngridient);
  GB_FIELD(isDoughReadyForMixing);
  GB_FIELD(activePanelIndex);
  GB_FIELD(tutorialsEnabled);
}

namespace {

// Takes the colour but sets its own alpha, so an image can be tinted while still invisible.
void Tint(Image* image, Color color, float alpha) {
  if (image) image->color = Color(color.r, color.g, color.b, alpha);
}

}  // namespace

void DoughSceneController::Start() {
  GameMenager_crust* manager = Manager();
  if (SoundManager_crust* sound = SoundManager_crust::Instance())
    if (sound->gameplayMusic) sound->gameplayMusic->loop = true;
  // The flag is cleared at the end of Start, so the hints run on the first visit and are switched
  // off on later ones.
  if (manager && !manager->TutorialEnabledOnDoughScene) {
    tutorialsEnabled = false;
    if (auto* t = On<IngridientTutorial>(Tutorial)) t->tuorialInThisSceneEnabled = false;
    if (auto* t = On<pizza::LadleTutorial>(LadleTutorial)) t->tuorialInThisSceneEnabled = false;
    if (auto* t = On<DoughStretchTutorial>(TutorialStretch)) t->tuorialInThisSceneEnabled = false;
  }
  if (Camera* camera = GetComponent<Camera>()) {
    const double aspect = camera->aspect();
    // Matches screens near 3:4: 768 x 1024 gives 0.75 and moves the slider, while 1080 x 1920
    // gives 0.56 and leaves it.
    if (aspect > 0.73 && aspect < 0.77 && pointForSliderIfAscpect3_4) {
      pointForSliderIfAscpect3_4->SetActive(true);
      if (slider)
        slider->transform().SetPosition(pointForSliderIfAscpect3_4->transform().position());
    }
  }
  // Read before the manager's value is overwritten below, because both the overlay and the opening
  // panel depend on the previous scene.
  const int index = manager ? manager->indexOfScene : 0;
  if (index != kBuildIndex) PlayTransitionOverlay("TransitionHide");
  SetActive(doughMaking, false);
  SetActive(doughStretching, false);
  SetActive(doughType, true);
  if (!ingridientsOnTable.empty())
    if (auto* first = On<IngridientDragController>(ingridientsOnTable.front()))
      first->enabledForDrag = true;
  // All slots start hidden; chooseDough then shows as many as the dough has ingredients.
  for (auto& slot : ingridientsOnTable) SetActive(slot, false);
  // A higher index means the player comes back from a later step. The dough is taken from the
  // working pizza and the stretch panel opens directly.
  if (manager && kBuildIndex < index) {
    // Must come first: it fills choosenDough, whose colour the stretch panel needs, and it shows
    // the making panel that GoToStretchScreen then hides.
    chooseDough(manager->pizza.dough);
    GoToStretchScreen();
  } else {
    ChooseDoughsInit();
  }
  if (manager) {
    manager->indexOfScene = kBuildIndex;
    manager->TutorialEnabledOnDoughScene = false;
  }
}

void DoughSceneController::ChooseDoughsInit() {
  if (!doughs || !DoughPrefBtn || !DoughTypes) return;
  for (const Dough_oven& d : doughs->testa) {
    SceneObject* button = Instantiate(DoughPrefBtn.get(), DoughTypes.get());
    if (!button) continue;
    button->SetName(d.name);
    button->SetActive(true);
    // Children are found by position, so the prefab must keep the picture at 1, the label at 2 and
    // the chooser at 3.
    if (SceneObject* chooser = button->GetChild(3))
      if (auto* choose = chooser->GetComponent<DoughChooseBtn>()) choose->dough = d;
    if (SceneObject* picture = button->GetChild(1))
      if (auto* image = picture->GetComponent<Image>()) {
        image->sprite = d.DoughPicture;
        image->color = d.color;
      }
    if (SceneObject* label = button->GetChild(2))
      if (auto* image = label->GetComponent<Image>()) image->sprite = d.DoughText;
  }
}

void DoughSceneController::chooseDough(Dough_oven d) {
  // A new choice starts the filling over from the first ingredient.
  indexOfIngridient = 0;
  choosenDough = std::move(d);
  for (std::size_t k = 0; k < choosenDough.ingridients.size(); ++k) {
    const Ingridient& ingredient = choosenDough.ingridients[k];
    // Ingredients and slots are paired by position; an ingredient beyond the last slot, or at an
    // empty one, is passed over.
    if (k < ingridientsOnTable.size() && ingridientsOnTable[k]) {
      SceneObject* slot = ingridientsOnTable[k].get();
      slot->SetActive(true);
      if (auto* drag = slot->GetComponent<IngridientDragController>()) {
        drag->index = static_cast<int>(k);
        // Only the first ingredient is made draggable here, which keeps the filling in order.
        if (k == 0) drag->enabledForDrag = true;
      }
      if (auto* image = slot->GetComponent<Image>()) image->sprite = ingredient.tableSprite;
    }
    if (k < labelsNamesOnTable.size() && labelsNamesOnTable[k]) {
      labelsNamesOnTable[k]->SetActive(true);
      if (SceneObject* text = labelsNamesOnTable[k]->GetChild(0))
        if (auto* t = text->GetComponent<Text>()) t->text = ingredient.name;
    }
  }
  SetActive(doughMaking, true);
  SetActive(doughType, false);
  if (auto* hint = On<IngridientTutorial>(Tutorial))
    if (!ingridientsOnTable.empty() && ingridientsOnTable.front())
      hint->setNewIngridientForTutorial(ingridientsOnTable.front()->transform().position(),
                                        fillPoint.get(), true);
  if (Image* bowl = On<Image>(DoughShapeInBowl)) {
    bowl->sprite = choosenDough.DoughPicture;
    // Alpha 0 keeps the dough in the bowl invisible at first, though its sprite and colour are
    // ready.
    Tint(bowl, choosenDough.color, 0);
  }
}

void DoughSceneController::moveTutorialToNextIngridient() {
  // Past the last slot there is nothing to point at, and the hint stays as it was.
  if (indexOfIngridient < 0 || indexOfIngridient >= static_cast<int>(ingridientsOnTable.size()))
    return;
  const Ref<SceneObject>& slot = ingridientsOnTable[static_cast<std::size_t>(indexOfIngridient)];
  if (auto* hint = On<IngridientTutorial>(Tutorial); hint && slot)
    hint->setNewIngridientForTutorial(slot->transform().position(), fillPoint.get(), false);
}

void DoughSceneController::CheckIfAllIngridientsAreInBowl() {
  // Compares for equality: with 3 ingredients the calls at index 0, 1 and 2 return here, and the
  // one at 3 opens the mixing.
  if (indexOfIngridient != static_cast<int>(choosenDough.ingridients.size())) return;
  if (auto* hint = On<IngridientTutorial>(Tutorial)) hint->stopTutorial = true;
  if (slider) slider->gameObject()->SetActive(true);
  if (auto* l = On<Ladle>(ladle)) {
    l->fillreadyforMixing = true;
    l->learping = false;
  }
  if (tutorialsEnabled) SetActive(LadleTutorialPanel, true);
  // Hands the dough's sprites to the stretch panel while it is still hidden; GoToStretchScreen
  // adds only the colours.
  if (doughStretching)
    if (SceneObject* panel = doughStretching->GetChild(0))
      if (auto* stretch = panel->GetComponent<StretchDought>()) {
        if (Image* rolled = On<Image>(stretch->Dough)) rolled->sprite = choosenDough.StetchDough;
        if (Image* ball = On<Image>(stretch->DoughBeforeStretch))
          ball->sprite = choosenDough.DoughPicture;
        stretch->doughImage = choosenDough.StetchDough;
        stretch->doughImageBeforeStretch = choosenDough.DoughPicture;
      }
  if (auto* hint = On<pizza::LadleTutorial>(LadleTutorial)) hint->startTutorialImidiatly();
}

void DoughSceneController::Mix() {
  if (!slider) return;
  // Each call adds 0.002, so filling the slider from 0 takes about 500 calls. The steps below run
  // on the next call after it is full.
  if (slider->value() < 1) {
    slider->SetValue(slider->value() + 0.002f);
    return;
  }
  SetActive(forwardBtn, true);
  if (auto* l = On<Ladle>(ladle)) l->setonstart();
  SetActive(LadleTutorial, false);
}

void DoughSceneController::Foward() {
  PlayClick();
  // On the stretch panel the click is heard but the panel doesn't change.
  if (activePanelIndex == 0) GoToStretchScreen();
}

void DoughSceneController::Back() {
  if (activePanelIndex == 1) GoBackToDoughMaking();
}

void DoughSceneController::GoToStretchScreen() {
  activePanelIndex = 1;
  SetActive(doughMaking, false);
  SetActive(doughStretching, true);
  // Stays hidden until DoughStretched shows it, so the player can't go on with unstretched dough.
  SetActive(forwardBtnStretch, false);
  SetActive(TutorialStretch, true);
  if (doughStretching)
    if (SceneObject* panel = doughStretching->GetChild(0))
      if (auto* stretch = panel->GetComponent<StretchDought>()) {
        // The ball keeps its present alpha and the rolled dough starts at 0, so at first only the
        // ball can be seen.
        if (Image* ball = On<Image>(stretch->DoughBeforeStretch))
          Tint(ball, choosenDough.color, ball->color.a);
        Tint(On<Image>(stretch->Dough), choosenDough.color, 0);
      }
  if (auto* hint = On<DoughStretchTutorial>(TutorialStretch)) {
    // An earlier wait is ended first, so a return to this panel doesn't leave two counting
    // together.
    hint->StopAllCoroutines();
    // Starting at 5 instead of 0 shortens the first wait for the hint.
    hint->counter = 5;
    hint->StartCoroutine("waitFor7sec");
  }
}

void DoughSceneController::GoBackToDoughMaking() {
  activePanelIndex = 0;
  SetActive(doughMaking, true);
  SetActive(doughStretching, false);
  // Mixing has to be done again: this button returns only when Mix finds the slider full, and the
  // slider goes back to 0.
  SetActive(forwardBtn, false);
  if (slider) {
    slider->SetValue(0);
    slider->gameObject()->SetActive(false);
  }
  SetActive(Scroll, true);
}

void DoughSceneController::DoughStretched() {
  SetActive(forwardBtnStretch, true);
}

void DoughSceneController::GoToFirstPanel() {
  PlayClick();
  // Loads a scene instead of switching panels, so the state held by this component is not carried
  // over.
  SceneManager::LoadScene("MakeDough");
}

}  // namespace pizza
