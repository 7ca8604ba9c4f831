#include "pizza/steps/ingridient_tutorial.h"

#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/dough_scene_controller.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(IngridientTutorial) {
  m.Method("startTutorial", &IngridientTutorial::startTutorial);
  m.Method("waitFor1sec", &IngridientTutorial::waitFor1sec);
  m.Method("waitFor7sec", &IngridientTutorial::waitFor7sec);
  m.Method("ShowTutorial", &IngridientTutorial::ShowTutorial);
  GB_FIELD(startPoint);
  GB_FIELD(tutorialEnabled);
  GB_FIELD(stopTutorial);
  GB_FIELD(cuttingFinished);
  GB_FIELD(salt_pepper);
  GB_FIELD(salt_pepperOnStart);
}

namespace {
DoughSceneController* Dough() {
  return OnMainCamera<DoughSceneController>();
}
}  // namespace

void IngridientTutorial::SetImage(bool on) {
  if (image) image->SetEnabled(on);
}

void IngridientTutorial::Start() {
  image = GetComponent<Image>();
  if (!CheckIfTutorialsEnabled()) {
    SetImage(false);
    tuorialInThisSceneEnabled = false;
  }
}

void IngridientTutorial::Update() {
  if (tutorialEnabled && tuorialInThisSceneEnabled) return;
  SetImage(false);
  counter = 0;
  transform().SetPosition(startPoint);
}

bool IngridientTutorial::CheckIfTutorialsEnabled() const {
  if (ActiveSceneIs("MakeDough"))
    if (DoughSceneController* dough = Dough()) return dough->tutorialsEnabled;
  return true;
}

void IngridientTutorial::startTutorial() {
  stopTutorial = false;
  StartCoroutine("waitFor1sec");
}

void IngridientTutorial::setNewIngridientForTutorial(Vector3 start, SceneObject*,
                                                     bool sceneEntered) {
  if (!image) {
    image = GetComponent<Image>();
    SetImage(false);
  }
  transform().SetPosition(start);
  startPoint = start;
  if (SceneManager::GetActiveScene().name != "MakeDough") return;
  if (DoughSceneController* dough = Dough()) endPoint = dough->fillPoint;
  if (sceneEntered) {
    SetImage(true);
    StartCoroutine("ShowTutorial");
  } else {
    counter = 0;
  }
}

bool IngridientTutorial::BeginWait(const char* line) {
  if (!CheckIfTutorialsEnabled()) return false;
  counter = 0;
  if (stopTutorial || !tuorialInThisSceneEnabled) return false;
  SetImage(false);
  Debug::Log(line);
  return true;
}

void IngridientTutorial::EndWait(int threshold) {
  if (counter != threshold || stopTutorial) return;
  StartCoroutine("ShowTutorial");
}

Sequence IngridientTutorial::waitFor1sec() {
  if (!BeginWait("waitFor1sec")) co_return;
  while (counter <= 0) {
    co_await WaitForSeconds{1.0f};
    if (tutorialEnabled) ++counter;
  }
  EndWait(1);
}

Sequence IngridientTutorial::waitFor7sec() {
  if (!BeginWait("waitFor7sec")) co_return;
  while (counter < 7) {
    co_await WaitForSeconds{1.0f};
    if (tutorialEnabled) ++counter;
  }
  EndWait(7);
}

Sequence IngridientTutorial::ShowTutorial() {
  if (stopTutorial || !tuorialInThisSceneEnabled) co_return;
  Debug::Log("SHOWTUTORIAL");
  transform().SetPosition(startPoint);
  SetImage(true);
  counter = 0;
  co_await WaitForSeconds{1.0f};
  float elapsed = 0;
  while (elapsed < 1.5f) {
    elapsed += Time::deltaTime();
    const Vector3 end = endPoint ? endPoint->transform().position() : startPoint;
    transform().SetPosition(Vector3::Lerp(startPoint, end, elapsed * 1.5f));
    co_await NextFrame{};
  }
  SetImage(false);
  StartCoroutine("waitFor7sec");
}

}  // namespace pizza
