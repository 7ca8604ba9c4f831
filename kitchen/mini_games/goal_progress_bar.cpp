/*
 * Sweeps an arrow between two borders and reports the fraction it has reached. StartArrowBarMoving
 * resets the shared time, Update advances it and has PlaceArrow show it, and Stop reads it.
 */
#include "kitchen/mini_games/goal_progress_bar.h"

#include "engine/ui/rect_transform.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(GoalProgressBar) {
  m.Method("StartArrowBarMoving", &GoalProgressBar::StartArrowBarMoving);
  m.Method("SetGoalValue", &GoalProgressBar::SetGoalValue);
  GB_FIELD(timeToFill);
  GB_FIELD(twoway);
  GB_FIELD(ascend);
  GB_FIELD(a);
  GB_FIELD(timePassed);
  GB_FIELD(limitTime);
  GB_FIELD(started);
}

void GoalProgressBar::StartArrowBarMoving(float time) {
  limitTime = time;
  timePassed = 0;
  started = true;
}

void GoalProgressBar::SetGoalValue(float goal) {
  if (!zone) return;
  auto* rect = zone->GetComponent<RectTransform>();
  SceneObject* parent = zone->parent();
  SceneObject* grandparent = parent ? parent->parent() : nullptr;
  auto* outer = grandparent ? grandparent->GetComponent<RectTransform>() : nullptr;
  if (!rect || !outer) return;
  float w = outer->sizeDelta().x;
  Vector3 p = rect->anchoredPosition3D();
  // A bar 400 wide and a goal of 0.75 give 300 - 200 = 100, right of the middle.
  rect->SetAnchoredPosition3D({w * goal - w / 2, p.y, p.z});
}

float GoalProgressBar::Stop() {
  started = false;
  return timePassed / limitTime;
}

void GoalProgressBar::PlaceArrow() {
  a = timePassed / limitTime;
  if (!arrow || !leftBorder || !rightBorder) return;
  // Just the position is clamped; a keeps the raw fraction, so 1.02 still shows the arrow on the
  // right border.
  float t = a < 0 ? 0 : (a > 1 ? 1 : a);
  arrow->transform().SetPosition(
      Vector3::Lerp(leftBorder->transform().position(), rightBorder->transform().position(), t));
}

void GoalProgressBar::Update() {
  if (!started) return;
  if (!twoway) {
    timePassed += Time::deltaTime();
    PlaceArrow();
    if (timePassed > limitTime) {
      timeOut->Invoke();
      // Stop clears started, so later frames do not raise timeOut again.
      Stop();
    }
  } else if (ascend) {
    timePassed += Time::deltaTime();
    PlaceArrow();
    if (timePassed > limitTime) ascend = false;
  } else {
    timePassed -= Time::deltaTime();
    PlaceArrow();
    // The turn comes at 0.01 s or less, and a long frame may even have taken the time below zero.
    if (timePassed <= 0.01f) ascend = true;
  }
}

}  // namespace kitchen
