/*
 * Guides the player with a hand image that acts out the next move after a spell of idling. A wait
 * coroutine counts seconds in the shared counter, EndWait picks the gesture that fits the state
 * flags, and a gesture that plays through starts the seven-second wait again, so hints keep
 * cycling. Giving it a new ingredient re-aims the hand and restarts or shortens the count. While
 * tutorialEnabled is off, Update keeps the count at zero, so idling is measured from the end of a
 * drag.
 */
#include "pizza/steps/ingridient_tutorial.h"

#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/salt_and_pepper_controller.h"
#include "pizza/steps/sauce_scene_cotroller.h"

namespace pizza {

using namespace gb;

// StartCoroutine takes these names as text, so renaming a coroutine means changing it here and at
// each start.
GB_DEFINE_CLASS(IngridientTutorial) {
  m.Method("startTutorial", &IngridientTutorial::startTutorial);
  m.Method("waitFor1sec", &IngridientTutorial::waitFor1sec);
  m.Method("waitFor7sec", &IngridientTutorial::waitFor7sec);
  m.Method("ShowTutorial", &IngridientTutorial::ShowTutorial);
  m.Method("ClickTutorial", &IngridientTutorial::ClickTutorial);
  m.Method("startSalt_pepper_tutorial", &IngridientTutorial::startSalt_pepper_tutorial);
  m.Method("Circling", &IngridientTutorial::Circling);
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
SauceSceneCotroller* SauceStep() {
  return OnMainCamera<SauceSceneCotroller>();
}
// The sauce step's table slot whose turn it is, and the one before it.
SceneObject* SauceSlot(int offset) {
  SauceSceneCotroller* sauce = SauceStep();
  if (!sauce) return nullptr;
  const int i = sauce->indexOfIngridient + offset;
  // Null at both ends: with indexOfIngridient 0, offset -1 gives -1, and after the last slot the
  // index equals the size. Callers must check.
  if (i < 0 || i >= static_cast<int>(sauce->ingridientsOnTable.size())) return nullptr;
  return sauce->ingridientsOnTable[static_cast<std::size_t>(i)].get();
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

// Outside the two named scenes, or when the main camera lacks the step's controller, hints count
// as enabled.
bool IngridientTutorial::CheckIfTutorialsEnabled() const {
  if (ActiveSceneIs("MakeDough"))
    if (DoughSceneController* dough = Dough()) return dough->tutorialsEnabled;
  if (ActiveSceneIs("MakeSauce"))
    if (SauceSceneCotroller* sauce = SauceStep()) return sauce->tutorialsEnabled;
  return true;
}

void IngridientTutorial::startTutorial() {
  // Cleared before the start, because BeginWait refuses to run while it is set.
  stopTutorial = false;
  StartCoroutine("waitFor1sec");
}

void IngridientTutorial::setNewIngridientForTutorial(Vector3 start, SceneObject*,
                                                     bool sceneEntered) {
  // Still null when this runs before Start, so the image is fetched and hidden here.
  if (!image) {
    image = GetComponent<Image>();
    SetImage(false);
  }
  transform().SetPosition(start);
  startPoint = start;
  if (ActiveSceneIs("MakeSauce")) {
    SauceSceneCotroller* sauce = SauceStep();
    if (!sauce) return;
    endPoint = sauce->fillPoint;
    SceneObject* slot = SauceSlot(0);
    if (slot) {
      Debug::Log(slot->name());
      // Moves only the hand; startPoint keeps the caller's `start`, and that is where Update and
      // ShowTutorial put it back.
      transform().SetPosition(slot->transform().position());
    }
    if (!sceneEntered) {
      // Waits share one counter; an old one left running would advance it too.
      StopAllCoroutines();
      if (gameObject()->activeInHierarchy()) StartCoroutine("waitFor7sec");
      if (SceneObject* before = SauceSlot(-1))
        if (auto* drag = before->GetComponent<IngridientDragController>();
            drag && drag->salt_or_pepper) {
          StopAllCoroutines();
          StartCoroutine("waitFor1sec");
        }
      // A waitFor7sec already past BeginWait needs one more counted second: 6 becomes 7, the loop
      // ends and EndWait(7) matches.
      counter = 6;
      return;
    }
    auto* drag = slot ? slot->GetComponent<IngridientDragController>() : nullptr;
    SetImage(false);
    // Nothing left to cut: a shaker switches later hints to the tap, anything else marks cutting
    // as finished and moves the step on to making the sauce.
    if (drag && drag->RemainingCutts <= 0) {
      if (drag->salt_or_pepper) {
        salt_pepper = true;
      } else {
        cuttingFinished = true;
        sauce->GoToMakeSauce();
      }
    }
    StartCoroutine("waitFor7sec");
    return;
  }
  if (!ActiveSceneIs("MakeDough")) return;
  if (DoughSceneController* dough = Dough()) endPoint = dough->fillPoint;
  // On entry the slide plays without an idle wait; for later ingredients only the count goes back
  // to zero.
  if (sceneEntered) {
    SetImage(true);
    StartCoroutine("ShowTutorial");
  } else {
    counter = 0;
  }
}

bool IngridientTutorial::BeginWait(const char* line) {
  if (!CheckIfTutorialsEnabled()) return false;
  // Zeroed before the stop check, so even a wait refused there clears the count.
  counter = 0;
  if (stopTutorial || !tuorialInThisSceneEnabled) return false;
  SetImage(false);
  Debug::Log(line);
  return true;
}

// Needs the exact count: a higher one means something else advanced it too, and this wait then
// shows nothing. Circling has priority, then the tap for a shaker or unfinished cutting in
// MakeSauce, then the slide, which is what MakeDough gets while both shaker flags are off.
void IngridientTutorial::EndWait(int threshold) {
  if (counter != threshold || stopTutorial) return;
  if (salt_pepperOnStart && !salt_pepper)
    startSalt_pepper_tutorial();
  else if (salt_pepper || (!cuttingFinished && ActiveSceneIs("MakeSauce")))
    StartCoroutine("ClickTutorial");
  else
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
  // Seconds spent with tutorialEnabled off don't count and Update zeroes the rest, so a drag after
  // five seconds costs seven new ones.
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
    // Read every frame, so the slide follows a moving target; without one the hand stays at
    // startPoint.
    const Vector3 end = endPoint ? endPoint->transform().position() : startPoint;
    // The factor reaches 1 after about 0.67 s but the loop lasts 1.5 s, so this relies on Lerp
    // holding the end for larger factors.
    transform().SetPosition(Vector3::Lerp(startPoint, end, elapsed * 1.5f));
    co_await NextFrame{};
  }
  SetImage(false);
  StartCoroutine("waitFor7sec");
}

Sequence IngridientTutorial::ClickTutorial() {
  if (salt_pepper)
    if (SceneObject* slot = SauceSlot(0))
      if (auto* sapc = slot->GetComponent<SaltAndPepperController>()) sapc->clickedTutorial = true;
  // A run stopped halfway leaves the hand scaled, so each tap starts from full size.
  transform().localScale = {1, 1, 1};
  SetImage(true);
  Debug::Log("Click tut");
  counter = 0;
  float elapsed = 0;
  while (elapsed < 1) {
    elapsed += Time::deltaTime();
    Vector3& scale = transform().localScale;
    // The step is per frame, not per second: at 60 frames a second the hand shrinks to about 0.7
    // in half a second, at 30 only to about 0.85.
    if (elapsed < 0.5f)
      scale = {scale.x - 0.01f, scale.y - 0.01f, scale.z - 0.01f};
    else if (scale.x < 1.03f && scale.y < 1.03f && scale.z < 1.03f)
      scale = {scale.x + 0.01f, scale.y + 0.01f, scale.z + 0.01f};
    co_await NextFrame{};
  }
  SetImage(false);
  // Must come before the new start, or it would stop that wait as well.
  StopAllCoroutines();
  StartCoroutine("waitFor7sec");
}

void IngridientTutorial::startSalt_pepper_tutorial() {
  StartCoroutine("Circling");
}

Sequence IngridientTutorial::Circling() {
  Debug::Log("startDragSaltPepper222");
  SceneObject* slot = SauceSlot(0);
  auto* sapc = slot ? slot->GetComponent<SaltAndPepperController>() : nullptr;
  std::vector<Ref<SceneObject>> points;
  if (sapc) points = sapc->collidersForCircling;
  const int n = static_cast<int>(points.size());
  auto at = [&points](int i) {
    return points[static_cast<std::size_t>(i)]
               ? points[static_cast<std::size_t>(i)]->transform().position()
               : Vector3::zero();
  };
  if (n > 0) transform().SetPosition(at(0));
  SetImage(true);
  if (n == 0) co_return;
  // The press.
  Debug::Log("startDragSaltPepper");
  transform().SetPosition(at(n - 1));
  float elapsed = 0;
  while (elapsed < 1) {
    elapsed += Time::deltaTime();
    if (elapsed > 0.3f) {
      Vector3& scale = transform().localScale;
      // The hand stays at this smaller size while circling; the scale is reset after the last leg.
      scale = {scale.x - 0.003f, scale.y - 0.003f, scale.z - 0.003f};
    }
    co_await NextFrame{};
  }
  SetImage(true);
  int i = n - 1;
  // With n = 4, i starts at 3 and the first frame sets it to 0, so the first 0.6 s leg already
  // runs from point 0 to 1. Legs 1 to 2 and 2 to 3 follow, then old = 2 meets n - 2 and the loop
  // ends.
  while (true) {
    Debug::Log("salt_pep tut");
    elapsed = 0;
    // Zeroed on each leg, so a seven-second wait running alongside cannot reach its threshold.
    counter = 0;
    const int from = i;
    while (elapsed < 0.6f) {
      Debug::Log("Circling");
      elapsed += Time::deltaTime();
      if (i == n - 1) {
        transform().SetPosition(Vector3::Lerp(at(from), at(0), elapsed * 0.5f));
        i = 0;
      } else {
        transform().SetPosition(Vector3::Lerp(at(i), at(i + 1), elapsed * 2));
      }
      co_await NextFrame{};
    }
    const int old = i;
    i += 1;
    if (old >= n - 2) break;
  }
  SetImage(false);
  transform().localScale = {1, 1, 1};
  StartCoroutine("waitFor7sec");
}

}  // namespace pizza
