/*
 * Shows an idle hint for the ladle: after seven counted seconds a hand slides to the ladle, then
 * the animator takes over and stirs. waitFor7sec counts and starts ShowTutorial2;
 * goBackAndWait7Sec hides the hand and starts the count again, which closes the loop. Both share
 * counter and tutorialEnabled: while that flag is false no second counts and a running slide ends.
 */
#include "pizza/steps/ladle_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(LadleTutorial) {
  m.Method("startTutorial", &LadleTutorial::startTutorial);
  m.Method("startTutorialImidiatly", &LadleTutorial::startTutorialImidiatly);
  m.Method("goBackAndWait7Sec", &LadleTutorial::goBackAndWait7Sec);
  m.Method("waitFor7sec", &LadleTutorial::waitFor7sec);
  m.Method("ShowTutorial2", &LadleTutorial::ShowTutorial2);
  m.Method("ShowTutorial", &LadleTutorial::ShowTutorial);
  GB_FIELD(tutorialEnabled);
  GB_FIELD(index);
}

namespace {
DoughSceneController* Dough() {
  return OnMainCamera<DoughSceneController>();
}
}  // namespace

// An index out of range or an empty entry gives the hand's own position, so SetPosition with a
// missing point moves nothing.
Vector3 LadleTutorial::Point(int i) const {
  if (i < 0 || i >= static_cast<int>(points.size()) || !points[static_cast<std::size_t>(i)])
    return transform().position();
  return points[static_cast<std::size_t>(i)]->transform().position();
}

void LadleTutorial::SetImage(bool on) {
  if (!image) image = GetComponent<Image>();
  if (image) image->SetEnabled(on);
}

void LadleTutorial::SetChild(bool on) {
  if (SceneObject* first = gameObject()->GetChild(0)) first->SetActive(on);
}

// A scene with neither name, or one whose controller is not found on the main camera, counts as
// enabled.
bool LadleTutorial::CheckIfTutorialsEnabled() const {
  if (ActiveSceneIs("MakeDough"))
    if (DoughSceneController* dough = Dough()) return dough->tutorialsEnabled;
  if (ActiveSceneIs("MakeSauce"))
    if (auto* sauce = OnMainCamera<SauceSceneCotroller>()) return sauce->tutorialsEnabled;
  return true;
}

void LadleTutorial::Start() {
  tuorialInThisSceneEnabled = CheckIfTutorialsEnabled();
}

void LadleTutorial::Update() {
  if (!image || tutorialEnabled) return;
  image->SetEnabled(false);
  // Zeroed on every frame with the gate closed, so letting go of the ladle begins a full seven
  // seconds, not the rest of an older count.
  counter = 0;
  transform().SetPosition(Point(0));
}

void LadleTutorial::startTutorial() {
  StartCoroutine("waitFor7sec");
}

void LadleTutorial::startTutorialImidiatly() {
  DoughSceneController* dough = Dough();
  if (dough && dough->tutorialsEnabled) StartCoroutine("ShowTutorial2");
}

Sequence LadleTutorial::waitFor7sec() {
  if (!tuorialInThisSceneEnabled) co_return;
  SetImage(false);
  SetChild(false);
  Debug::Log("waitFor7sec");
  while (counter < 7) {
    co_await WaitForSeconds{1.0f};
    if (tutorialEnabled) ++counter;
  }
  if (counter == 7) StartCoroutine("ShowTutorial2");
}

Sequence LadleTutorial::ShowTutorial2() {
  if (!tuorialInThisSceneEnabled) co_return;
  Debug::Log("Pocinje");
  SetImage(true);
  auto* animator = GetComponent<Animator>();
  if (animator) animator->SetEnabled(false);
  SetChild(true);
  float elapsed = 0;
  counter = 0;
  while (elapsed < 2 && tutorialEnabled) {
    elapsed += Time::deltaTime();
    const Vector3 to = Point(1);
    transform().SetPosition(Vector3::Lerp(Point(0), to, elapsed));
    const Vector3 at = transform().position();
    // Only x and y are compared; on arrival elapsed jumps to 2, which ends the loop early.
    if (at.x == to.x && at.y == to.y) elapsed = 2;
    co_await NextFrame{};
  }
  if (!animator) co_return;
  animator->SetEnabled(true);
  if (tutorialEnabled) animator->Play("ladleMixing");
}

void LadleTutorial::goBackAndWait7Sec() {
  SetChild(false);
  if (auto* animator = GetComponent<Animator>()) {
    animator->Play("entry");
    animator->SetEnabled(false);
  }
  StartCoroutine("waitFor7sec");
  SetImage(false);
  index = 0;
  transform().SetPosition(Point(0));
}

Sequence LadleTutorial::ShowTutorial() {
  Debug::Log("Pocinje");
  SetImage(true);
  SetChild(true);
  float elapsed = 0;
  counter = 0;
  while (elapsed < 2 && tutorialEnabled) {
    elapsed += Time::deltaTime();
    // The first leg takes the full two seconds (2 * 0.5 = 1); a later leg reaches its end after
    // half a second (0.5 * 2 = 1).
    if (index == 0)
      transform().SetPosition(Vector3::Lerp(Point(0), Point(1), elapsed * 0.5f));
    else
      transform().SetPosition(Vector3::Lerp(Point(index), Point(index + 1), elapsed * 2));
    co_await NextFrame{};
  }
  counter = 0;
  // With four points index goes 0, 1, 2 for the legs 0-1, 1-2 and 2-3; at 2 the test 4 < 4 fails
  // and the wait starts again.
  if (index + 2 < static_cast<int>(points.size())) {
    ++index;
    StartCoroutine("ShowTutorial");
    co_return;
  }
  StartCoroutine("waitFor7sec");
  SetImage(false);
  index = 0;
  transform().SetPosition(Point(0));
}

}  // namespace pizza
