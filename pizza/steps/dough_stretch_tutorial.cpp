/*
 * Moves a hint hand over the dough after seven idle seconds. Two coroutines take turns:
 * waitFor7sec counts seconds and starts ShowTutorial, which walks the points and then starts the
 * wait again. Update overrules both while tutorialEnabled is false.
 */
#include "pizza/steps/dough_stretch_tutorial.h"

#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/dough_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(DoughStretchTutorial) {
  m.Method("waitFor7sec", &DoughStretchTutorial::waitFor7sec);
  m.Method("ShowTutorial", &DoughStretchTutorial::ShowTutorial);
  GB_FIELD(tutorialEnabled);
  GB_FIELD(index);
}

// A missing point yields the hand's own position, so nothing has to check for null.
Vector3 DoughStretchTutorial::Point(int i) const {
  if (i < 0 || i >= static_cast<int>(points.size()) || !points[static_cast<std::size_t>(i)])
    return transform().position();
  return points[static_cast<std::size_t>(i)]->transform().position();
}

void DoughStretchTutorial::HideAtStart() {
  if (image) image->SetEnabled(false);
  if (startPoint) transform().SetPosition(startPoint->transform().position());
}

void DoughStretchTutorial::Start() {
  if (auto* dough = OnMainCamera<DoughSceneController>())
    tuorialInThisSceneEnabled = dough->tutorialsEnabled;
  if (!image) image = GetComponent<Image>();
  if (image) image->SetEnabled(false);
}

void DoughStretchTutorial::Update() {
  if (tutorialEnabled) return;
  counter = 0;
  HideAtStart();
}

Sequence DoughStretchTutorial::waitFor7sec() {
  if (!tuorialInThisSceneEnabled) co_return;
  HideAtStart();
  while (counter < 7) {
    co_await WaitForSeconds{1.0f};
    if (tutorialEnabled) ++counter;
  }
  if (counter == 7) StartCoroutine("ShowTutorial");
}

Sequence DoughStretchTutorial::ShowTutorial() {
  if (image) image->SetEnabled(true);
  counter = 0;
  while (true) {
    float elapsed = 0;
    // Clearing tutorialEnabled ends this leg, and the later ones fall through without waiting a
    // frame.
    while (elapsed < 2 && tutorialEnabled) {
      elapsed += Time::deltaTime();
      // Leg 0 starts from the current position each frame, so the steps add up although the factor
      // only grows to about 2 / 6.
      if (index == 0)
        transform().SetPosition(Vector3::Lerp(transform().position(), Point(1), elapsed / 6));
      else
        transform().SetPosition(Vector3::Lerp(Point(index), Point(index + 1), elapsed));
      co_await NextFrame{};
    }
    counter = 0;
    // With three points, legs 0 and 1 run: 0 + 2 < 3 goes on, 1 + 2 < 3 does not.
    if (index + 2 < static_cast<int>(points.size())) {
      ++index;
      continue;
    }
    break;
  }
  StartCoroutine("waitFor7sec");
  index = 0;
  HideAtStart();
}

}  // namespace pizza
