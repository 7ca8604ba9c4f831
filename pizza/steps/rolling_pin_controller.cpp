/*
 * Drags the rolling pin, stretches the dough while the pin touches it and slides the pin home on
 * release. The trigger events keep `stretchingDough`, and OnDrag stretches only while it is set.
 * The slide home and pausedFunc both end by checking whether the dough is fully rolled, which
 * brings up the shapes.
 */
#include "pizza/steps/rolling_pin_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/slider.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/steps/dough_scene_controller.h"
#include "pizza/steps/dough_stretch_tutorial.h"
#include "pizza/steps/stretch_dought.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(RollingPinController) {
  m.Method("pausedFunc", &RollingPinController::pausedFunc);
  m.Method("endDragingAndBackToStartPositionAndDisable",
           &RollingPinController::endDragingAndBackToStartPositionAndDisable);
  m.Method("setRollOnStartPos", &RollingPinController::setRollOnStartPos);
  GB_FIELD(stretchingDough);
  GB_FIELD(canDrag);
  GB_FIELD(startPos);
  GB_FIELD(learping);
}

// Null when the step, its hint object or the component is missing, so each caller checks it.
DoughStretchTutorial* RollingPinController::Hint() const {
  auto* dough = OnMainCamera<DoughSceneController>();
  return dough && dough->TutorialStretch
             ? dough->TutorialStretch->GetComponent<DoughStretchTutorial>()
             : nullptr;
}

void RollingPinController::SetSound(bool on) {
  if (auto* source = GetComponent<AudioSource>()) source->SetEnabled(on);
}

void RollingPinController::Start() {
  topy = SceneObject::Find("topy");
  startPos = transform().position();
  stretchPanel = gameObject()->parent();
  canDrag = true;
}

void RollingPinController::OnBeginDrag(PointerEventData&) {
  // Keeps the hint off during the drag; OnEndDrag turns it on again with its count at 0.
  if (DoughStretchTutorial* hint = Hint()) hint->tutorialEnabled = false;
}

void RollingPinController::OnDrag(PointerEventData& eventData) {
  if (learping || !canDrag) return;
  transform().SetPosition(
      FingerBelowTopy(eventData.position, topy.get(), transform().position().z));
  // Has to follow SetPosition, which writes the whole position: this puts the pin back in its
  // parent's plane.
  transform().localPosition.z = 0;
  if (!stretchingDough) return;
  if (stretchPanel)
    if (auto* stretch = stretchPanel->GetComponent<StretchDought>()) stretch->Stretch();
  // Sound needs both settings at 1. It goes off again when the pin leaves the dough.
  if (SoundManager_crust::musicOn == 1 && SoundManager_crust::soundOn == 1) SetSound(true);
}

void RollingPinController::OnEndDrag(PointerEventData&) {
  StartCoroutine("setRollOnStartPos");
  if (DoughStretchTutorial* hint = Hint()) {
    hint->counter = 0;
    hint->tutorialEnabled = true;
  }
}

void RollingPinController::OnTriggerEnter2D(Collider2D* other) {
  if (other && other->CompareTag("dough")) stretchingDough = true;
}

void RollingPinController::OnTriggerExit2D(Collider2D*) {
  stretchingDough = false;
  SetSound(false);
}

void RollingPinController::ShowShapesIfRolled() {
  if (!stretchPanel) return;
  auto* stretch = stretchPanel->GetComponent<StretchDought>();
  // Only a value of exactly 1 counts as rolled; at 0.99 the pin stays in use.
  if (stretch && stretch->slider && stretch->slider->value() == 1)
    stretch->showScrollAndHideRollingPin();
}

void RollingPinController::OnApplicationPause(bool paused) {
  if (paused) pausedFunc();
}

void RollingPinController::pausedFunc() {
  // Does the work of a release in one jump instead of a slide, then makes the same check for
  // rolled dough.
  transform().SetPosition(startPos.get());
  if (DoughStretchTutorial* hint = Hint()) {
    hint->counter = 0;
    hint->tutorialEnabled = true;
  }
  learping = false;
  ShowShapesIfRolled();
}

void RollingPinController::endDragingAndBackToStartPositionAndDisable() {
  learping = true;
  StartCoroutine("setRollOnStartPos");
  // The slide clears `learping` when it ends, but `canDrag` stays false, so the pin cannot be
  // picked up afterwards.
  canDrag = false;
}

Sequence RollingPinController::setRollOnStartPos() {
  float t = 0;
  while (true) {
    t += Time::deltaTime();
    co_await WaitForEndOfFrame{};
    // Each step starts from the current position, so the pin nears its place without quite
    // reaching it. At 60 frames a second about 2% of the way is left after 1 s, at 30 about 13%.
    transform().SetPosition(Vector3::Lerp(transform().position(), startPos.get(), 0.125f * t));
    if (t >= 1) break;
  }
  learping = false;
  ShowShapesIfRolled();
}

}  // namespace pizza
