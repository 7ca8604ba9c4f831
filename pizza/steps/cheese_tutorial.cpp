/*
 * Counts idle seconds in a coroutine and then plays the hint animation.
 */
#include "pizza/steps/cheese_tutorial.h"

#include "engine/animation/animator.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(CheeseTutorial) {
  m.Method("waitFor7sec", &CheeseTutorial::waitFor7sec);
  m.Method("startCourAgain", &CheeseTutorial::startCourAgain);
  GB_FIELD(stopTutorial);
}

Sequence CheeseTutorial::waitFor7sec() {
  if (!tuorialInThisSceneEnabled) co_return;
  auto* animator = GetComponent<Animator>();
  if (animator) animator->SetEnabled(false);
  if (stopTutorial) co_return;
  Debug::Log("waitFor7sec");
  while (counter < 7) {
    co_await WaitForSeconds{1.0f};
    // While stopTutorial is set the loop keeps ticking without counting, so clearing the flag
    // resumes the count.
    if (!stopTutorial) ++counter;
  }
  // Checked again because the hint may have been switched off during the wait.
  if (counter != 7 || !tuorialInThisSceneEnabled) co_return;
  counter = 0;
  Debug::Log("Tutorial start");
  if (!animator) co_return;
  animator->SetEnabled(true);
  animator->Play("action");
}

void CheeseTutorial::startCourAgain() {
  // Ends a wait still running, so that two never raise the counter together.
  StopAllCoroutines();
  if (auto* animator = GetComponent<Animator>()) animator->Play("df");
  if (gameObject()->activeInHierarchy()) StartCoroutine("waitFor7sec");
}

}  // namespace pizza
