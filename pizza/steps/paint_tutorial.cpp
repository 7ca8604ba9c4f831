/*
 * Runs the hint's idle wait as a coroutine of one-second ticks. Two counts go side by side: the
 * local one ends the wait, while the shared `counter`, which a touch resets, decides whether the
 * animation plays.
 */
#include "pizza/steps/paint_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(PaintTutorial) {
  m.Method("startTutorialAfter7Sec", &PaintTutorial::startTutorialAfter7Sec);
  m.Method("startTimer", &PaintTutorial::startTimer);
  m.Method("AnimationFinished_startTimer", &PaintTutorial::AnimationFinished_startTimer);
  GB_FIELD(enabledTutorial);
  GB_FIELD(firstTimePlayed);
}

void PaintTutorial::SetImage(bool on) {
  if (auto* image = GetComponent<Image>()) image->SetEnabled(on);
}

void PaintTutorial::Start() {
  StartCoroutine("startTutorialAfter7Sec");
}

Sequence PaintTutorial::startTutorialAfter7Sec() {
  if (!tuorialInThisSceneEnabled) co_return;
  SetImage(false);
  // Its own count of ticks: touches reset `counter` but do not lengthen the wait.
  int ticks = counter;
  if (firstTimePlayed) ticks = counter = 0;
  while (ticks < 7) {
    co_await WaitForSeconds{1.0f};
    counter += 1;
    ticks += 1;
  }
  // Untouched, `counter` is 7 here. After a reset following the third tick it is only 4, so the
  // hand is shown but not animated.
  if (enabledTutorial && counter == 7)
    if (auto* animator = GetComponent<Animator>()) {
      animator->SetEnabled(true);
      animator->Play("PaintTutorial");
    }
  counter = 0;
  firstTimePlayed = true;
  SetImage(true);
}

void PaintTutorial::startTimer() {
  counter = 0;
  // Ends a wait still running; two at once would both add to `counter`.
  StopAllCoroutines();
  if (tuorialInThisSceneEnabled) StartCoroutine("startTutorialAfter7Sec");
}

void PaintTutorial::AnimationFinished_startTimer() {
  counter = 0;
  if (tuorialInThisSceneEnabled) StartCoroutine("startTutorialAfter7Sec");
  // Needed also when the hint is off in this scene and no new wait starts to hide the hand.
  SetImage(false);
}

}  // namespace pizza
