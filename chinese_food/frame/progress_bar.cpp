/*
 * Keeps the target in `Value` and brings the image's fill amount to it, either at once or through
 * a coroutine that climbs or sinks with the physics steps.
 */
#include "chinese_food/frame/progress_bar.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace wok {

GB_DEFINE_CLASS(ProgressBar) {
  m.Method("SmoothUpdateProgres", &ProgressBar::SmoothUpdateProgres);
  GB_FIELD(speed);
  GB_FIELD(Value);
}

float ProgressBar::Fill() const {
  return ProgressBarFill ? ProgressBarFill->fillAmount : 0;
}

void ProgressBar::SetFill(float f) {
  if (ProgressBarFill) ProgressBarFill->fillAmount = f;
}

void ProgressBar::Awake() {
  SetFill(Value);
  SetProgress(0, false);
}

void ProgressBar::SetProgress(float value, bool bSmoothChange) {
  Value = value > 1 ? 1 : (value <= 0 ? 0 : value);
  if (!bSmoothChange) {
    SetFill(Value);
    return;
  }
  // A running change is stopped first, or two coroutines would push the fill at once.
  StopCoroutine("SmoothUpdateProgres");
  StartCoroutine("SmoothUpdateProgres");
}

gb::Sequence ProgressBar::SmoothUpdateProgres() {
  if (Fill() < Value) {
    do {
      co_await gb::WaitForFixedUpdate{};
      SetFill(Fill() + gb::Time::fixedDeltaTime() * speed);
    } while (Fill() < Value);
  } else if (Fill() > Value) {
    do {
      co_await gb::WaitForFixedUpdate{};
      SetFill(Fill() - gb::Time::fixedDeltaTime() * speed);
    } while (Fill() > Value);
  }
  // The last step can overshoot: at speed 0.4 and steps of 0.02 s the fill moves by 0.008, so the
  // exact value is set here.
  SetFill(Value);
}

}  // namespace wok
