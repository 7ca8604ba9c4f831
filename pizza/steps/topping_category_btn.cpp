/*
 * Forwards a tab's taps to the controller on the main camera and to its topping hint, doing
 * nothing when the one needed is absent.
 */
#include "pizza/steps/topping_category_btn.h"

#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/cheese_topping_scene_controller.h"
#include "pizza/steps/topping_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(ToppingCategoryBtn) {
  m.Method("ChangeCategory", &ToppingCategoryBtn::ChangeCategory);
  m.Method("stopTutorial", &ToppingCategoryBtn::stopTutorial);
}

namespace {

ToppingTutorial* Hint() {
  auto* step = OnMainCamera<CheeseToppingSceneController>();
  return step ? On<ToppingTutorial>(step->TutorialTopping) : nullptr;
}

}  // namespace

void ToppingCategoryBtn::ChangeCategory() {
  if (auto* step = OnMainCamera<CheeseToppingSceneController>())
    step->ChangeCategory(topping_category);
}

void ToppingCategoryBtn::stopTutorial() {
  if (ToppingTutorial* hint = Hint()) hint->stopAll();
}

void ToppingCategoryBtn::OnPointerClick(PointerEventData&) {
  if (ToppingTutorial* hint = Hint()) {
    // Ends the running count without setting stopTutorial, so startCounterAgain can still begin a
    // new one from 0; stopAll would rule that out.
    hint->StopAllCoroutines();
    hint->counter = 0;
  }
}

}  // namespace pizza
