/*
 * Alternates between two coroutines: one counts idle seconds, the other moves the hand along the
 * current cut and then starts the count again.
 */
#include "pizza/steps/cutting_tutorial.h"

#include "engine/ui/image.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(CuttingTutorial) {
  m.Method("ChangePoints", &CuttingTutorial::ChangePoints);
  m.Method("waitFor7sec", &CuttingTutorial::waitFor7sec);
  m.Method("ShowTutorial", &CuttingTutorial::ShowTutorial);
  GB_FIELD(tutorialEnabled);
  GB_FIELD(index);
}

void CuttingTutorial::Start() {
  if (!image) image = GetComponent<Image>();
}

void CuttingTutorial::ChangePoints(SceneObject* p1, SceneObject* p2) {
  point1 = p1;
  point2 = p2;
  if (p1) transform().SetPosition(p1->transform().position());
  transform().SetAsLastSibling();
  // On an inactive object only the points and position are stored, and no wait starts.
  if (gameObject()->activeInHierarchy()) {
    StopAllCoroutines();
    StartCoroutine("waitFor7sec");
  }
}

Sequence CuttingTutorial::waitFor7sec() {
  if (!tuorialInThisSceneEnabled) co_return;
  transform().SetAsLastSibling();
  while (counter < 7) {
    co_await WaitForSeconds{1.0f};
    // With tutorialEnabled off the wait goes on but the count stands still.
    if (tutorialEnabled) ++counter;
  }
  if (counter == 7) StartCoroutine("ShowTutorial");
}

Sequence CuttingTutorial::ShowTutorial() {
  if (!image) image = GetComponent<Image>();
  if (image) image->SetEnabled(true);
  float elapsed = 0;
  while (elapsed < 2) {
    elapsed += Time::deltaTime();
    // The points are read anew each frame. Half of elapsed runs from 0 to 1 in 2 s, so at 1 s the
    // hand is midway.
    if (point1 && point2)
      transform().SetPosition(Vector3::Lerp(point1->transform().position(),
                                            point2->transform().position(), elapsed * 0.5f));
    co_await NextFrame{};
  }
  if (image) image->SetEnabled(false);
  index = 0;
  // Must be back at 0 before the next wait, which would otherwise show the hand at once.
  counter = 0;
  StartCoroutine("waitFor7sec");
}

}  // namespace pizza
