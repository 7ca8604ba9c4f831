/*
 * Keeps a value between two limits and shows it by stretching the fill rectangle's anchors from 0
 * to the normalized value. The setters all go through Set, which redraws every time but notifies
 * only on a real change.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace gb {

GB_DEFINE_CLASS(Slider) {
  m.Method("SetValue", &Slider::SetValue);
  GB_FIELD(minValue);
  GB_FIELD(maxValue);
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::SetMinValue(float v) {
  minValue = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue = v;
  Set(value_, true);
}

void Slider::Set(float v, bool notify) {
  // The limits may be reversed, and std::clamp requires lo <= hi.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Reversed limits work too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fillRect.get()) {
    fill->SetAnchorMin({0, fill->anchorMin().y});
    fill->SetAnchorMax({normalizedValue(), fill->anchorMax().y});
  }
}

void Slider::OnEnable() {
  UpdateVisuals();
}

}  // namespace gb
