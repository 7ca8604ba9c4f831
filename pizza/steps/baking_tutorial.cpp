/*
 * Counts one second in a coroutine, then plays the animator state "action", with alreadyPlayed as
 * the guard against a repeat. Start launches the coroutine by its registered name; HideElements
 * and ShowElements set tutorialPlaying and switch the controls through SetElements. ShowElements
 * also puts the animator back to "def" and stops the object's coroutines.
 */
#include "pizza/steps/baking_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(BakingTutorial) {
  m.Method("waitFor1Sec", &BakingTutorial::waitFor1Sec);
  m.Method("HideElements", &BakingTutorial::HideElements);
  m.Method("ShowElements", &BakingTutorial::ShowElements);
  GB_FIELD(startPos);
  GB_FIELD(stopTutorial);
  GB_FIELD(bakingStartedStopTutorial);
  GB_FIELD(tutorialPlaying);
  GB_FIELD(alreadyPlayed);
}

void BakingTutorial::Start() {
  startPos = transform().position();
  StartCoroutine("waitFor1Sec");
}

Sequence BakingTutorial::waitFor1Sec() {
  if (!tuorialInThisSceneEnabled || alreadyPlayed) co_return;
  // Set before the wait, so a second start during the count ends at the check above.
  alreadyPlayed = true;
  while (counter < 1) {
    if (bakingStartedStopTutorial) {
      StopAllCoroutines();
      co_return;
    }
    co_await WaitForSeconds{1.0f};
    ++counter;
  }
  // From 0 the loop waits once and leaves counter at 1; a counter already at 2 skips the loop and
  // plays nothing.
  if (counter != 1) co_return;
  if (auto* animator = GetComponent<Animator>()) animator->Play("action");
}

void BakingTutorial::SetElements(bool shown) {
  for (const Ref<SceneObject>& o : {obj1, obj2, obj3, obj4, obj5})
    if (o) o->SetActive(shown);
  if (buttonClock)
    if (auto* button = buttonClock->GetComponent<Button>()) button->interactable = shown;
}

void BakingTutorial::HideElements() {
  tutorialPlaying = true;
  SetElements(false);
}

void BakingTutorial::ShowElements() {
  tutorialPlaying = false;
  SetElements(true);
  if (auto* animator = GetComponent<Animator>()) animator->Play("def");
  StopAllCoroutines();
}

}  // namespace pizza
