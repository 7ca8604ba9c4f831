/*
 * Runs the grinding ring: the tagged children become checkpoints, and one is armed at a time. A
 * checkpoint that is passed calls changeIndexForNext, which arms its successor, begins another
 * circle or finishes the grinding. On finishing, the mill arm and its animation stop and the drag
 * controller on the same object is told. Start must have filled the list before any pass is
 * counted.
 */
#include "pizza/steps/salt_and_pepper_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/steps/ingridient_drag_controller.h"
#include "pizza/steps/mill_lunch.h"
#include "pizza/steps/salt_pepper_collider.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(SaltAndPepperController) {
  m.Method("changeIndexForNext", &SaltAndPepperController::changeIndexForNext);
  m.Method("startNewCircle", &SaltAndPepperController::startNewCircle);
  m.Method("DisableAllStars", &SaltAndPepperController::DisableAllStars);
  GB_FIELD(indexForNext);
  GB_FIELD(onRightPlaceForUse);
  GB_FIELD(circleTimes);
  GB_FIELD(remainingTimes);
  GB_FIELD(clickedTutorial);
}

namespace {

// Switches only the picture, so a hidden star's object stays active and can be shown again for the
// next circle; DisableAllStars deactivates the objects themselves.
void Star(const Ref<SceneObject>& o, bool on) {
  if (auto* image = On<Image>(o)) image->SetEnabled(on);
}

}  // namespace

void SaltAndPepperController::Arm(int i) {
  if (i < 0 || i >= static_cast<int>(collidersForCircling.size())) return;
  if (auto* c = On<SaltPepperCollider>(collidersForCircling[static_cast<std::size_t>(i)]))
    c->collBehindPassed = true;
}

// Child order is the circling order, so reordering the stars in the hierarchy changes the path.
void SaltAndPepperController::Start() {
  for (int i = 0; i < gameObject()->childCount(); ++i) {
    SceneObject* child = gameObject()->GetChild(i);
    if (child && child->CompareTag("salt_pepper")) collidersForCircling.push_back(child);
  }
  Arm(0);
  remainingTimes = circleTimes;
}

void SaltAndPepperController::changeIndexForNext() {
  indexForNext += 1;
  if (indexForNext < static_cast<int>(collidersForCircling.size())) {
    Arm(indexForNext);
    return;
  }
  // Counted down before the test: with 8 stars, circleTimes 2 finishes on pass 16, while 1 and 0
  // both finish on pass 8.
  remainingTimes -= 1;
  if (remainingTimes > 0) {
    startNewCircle();
    return;
  }
  Debug::Log("FINISH");
  MillLunch* arm = On<MillLunch>(mill);
  if (arm) arm->SetEnabled(false);
  if (auto* drag = GetComponent<IngridientDragController>()) drag->salt_pepper_finished();
  if (arm && arm->forAnimation) {
    if (auto* animator = arm->forAnimation->GetComponent<Animator>()) animator->SetEnabled(false);
    Star(arm->forAnimation, false);
  }
}

void SaltAndPepperController::startNewCircle() {
  for (auto& o : collidersForCircling) Star(o, true);
  indexForNext = 0;
  Arm(0);
}

void SaltAndPepperController::DisableAllStars() {
  if (mill) mill->transform().SetLocalEulerAngles({0, 0, 0});
  if (MillLunch* arm = On<MillLunch>(mill); arm && arm->forAnimation)
    if (auto* source = arm->forAnimation->GetComponent<AudioSource>()) source->SetEnabled(false);
  for (auto& o : collidersForCircling) SetActive(o, false);
}

}  // namespace pizza
