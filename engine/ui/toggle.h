#pragma once

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace gb {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it; `graphic` (the check mark) shows only while it is on.
// onValueChanged gets the new value after each change; in a group, turning one on turns the
// others off.
class Toggle : public Selectable, public IPointerClickHandler {
  GB_CLASS(Toggle, Selectable)
 public:
  using ToggleEvent = UIEvent<bool>;

  Ref<Graphic> graphic;
  ToggleEvent onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);  // notifies when it changes
  void SetIsOnWithoutNotify(bool value);
  Ref<ToggleGroup> group() const { return group_; }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace gb
