#pragma once

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace gb {

class RectTransform;

// A progress bar: a float value kept inside [minValue, maxValue] on every write, shown by
// `fillRect`, whose right anchor follows the value from the left edge of its parent.
// onValueChanged gets the new value after each change.
class Slider : public Selectable {
  GB_CLASS(Slider, Selectable)
 public:
  using SliderEvent = UIEvent<float>;

  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> fillRect;
  SliderEvent onValueChanged;

  float value() const { return value_; }
  // Clamped; notifies when the stored value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // (value - minValue) / (maxValue - minValue); 0 when the range is empty.
  float normalizedValue() const;
  void SetMinValue(float v);
  void SetMaxValue(float v);

  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace gb
