/*
 * Times how long an item stays on a target and ends the target once. Each TargetCondition call
 * adds a fixed step to the timer until periodOfTime is reached, then marks the target done,
 * disables its collider and raises event_TargetDone. TargetReset restores all three so the target
 * can run again.
 */
#include "pizza/drag_kit/target_condition_base_oven.h"

#include "engine/physics2d/collider2d.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(TargetConditionBase_oven) {
  m.Method("TargetReset", &TargetConditionBase_oven::TargetReset);
  m.Method("TargetEffects_Start", &TargetConditionBase_oven::TargetEffects_Start);
  m.Method("TargetEffects_Stop", &TargetConditionBase_oven::TargetEffects_Stop);
  GB_FIELD(effectTriggerEnum);
}

GB_DEFINE_CLASS(TargetCondition_FinishAfterPeriodOfTime_oven) {
  GB_FIELD(periodOfTime);
  GB_FIELD(timer);
  GB_FIELD(targetDone);
}

void TargetCondition_FinishAfterPeriodOfTime_oven::Start() {
  // An on-enter target is ticked once: that tick finishes it.
  if (effectTriggerEnum == EEffectTriggerEnum_oven::OnTriggerEnter) periodOfTime = 0;
}

void TargetCondition_FinishAfterPeriodOfTime_oven::TargetCondition(Transform&) {
  if (targetDone) return;
  // With a step of 0.02 and a period of 0.05, three calls count and the fourth finishes; a period
  // of 0 finishes on the first call, without event_targetCondition.
  if (timer < periodOfTime) {
    timer += Time::fixedDeltaTime();
    event_targetCondition.Invoke();
    return;
  }
  targetDone = true;
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
  event_TargetDone.Invoke();
}

void TargetCondition_FinishAfterPeriodOfTime_oven::TargetReset() {
  targetDone = false;
  timer = 0;
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(true);
}

void TargetCondition_FinishAfterPeriodOfTime_oven::TargetEffects_Start() {
  event_TargetTriggerEnter.Invoke();
}

void TargetCondition_FinishAfterPeriodOfTime_oven::TargetEffects_Stop() {
  event_TargetTriggerExit.Invoke();
}

}  // namespace pizza
