/*
 * Counts idle seconds in a coroutine and shows the hint when the count reaches 7. The count lives
 * in counter, which startCounterAgain and the category tabs reset to 0. Calling stopAll ends the
 * cycle by setting stopTutorial and switching the object off.
 */
#include "pizza/steps/topping_tutorial.h"

#include "engine/animation/animator.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/cheese_topping_scene_controller.h"
#include "pizza/steps/topping_category_btn.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(ToppingTutorial) {
  m.Method("waitFor7sec", &ToppingTutorial::waitFor7sec);
  m.Method("stopAll", &ToppingTutorial::stopAll);
  m.Method("startCounterAgain", &ToppingTutorial::startCounterAgain);
  GB_FIELD(stopTutorial);
  GB_FIELD(firstTime);
}

void ToppingTutorial::Start() {
  startPos = transform().position();
  StartCoroutine("waitFor7sec");
}

Sequence ToppingTutorial::waitFor7sec() {
  if (!tuorialInThisSceneEnabled || stopTutorial) co_return;
  while (counter < 7) {
    co_await WaitForSeconds{1.0f};
    if (!stopTutorial) ++counter;
  }
  if (counter == 7) Show();
}

void ToppingTutorial::Show() {
  auto* animator = GetComponent<Animator>();
  if (animator) animator->SetEnabled(true);
  if (firstTime) {
    // Cleared before the lookup, so later shows leave the open category alone, even if no tab was
    // found this time.
    firstTime = false;
    auto* step = OnMainCamera<CheeseToppingSceneController>();
    if (auto* tab = step ? On<ToppingCategoryBtn>(step->meatBtnCat) : nullptr)
      step->ChangeCategory(tab->topping_category);
  }
  if (animator) animator->Play("action");
}

void ToppingTutorial::stopAll() {
  stopTutorial = true;
  StopAllCoroutines();
  gameObject()->SetActive(false);
}

void ToppingTutorial::startCounterAgain() {
  // The old count must end first: two coroutines adding to the same counter would reach 7 in about
  // half the time.
  StopAllCoroutines();
  if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
  counter = 0;
  for (int i = 0; i < 2; ++i)
    if (SceneObject* child = gameObject()->GetChild(i)) child->SetActive(false);
  if (gameObject()->activeInHierarchy()) StartCoroutine("waitFor7sec");
}

}  // namespace pizza
