/*
 * Switches a toggle between on and off. A click and both setters end up in Set, which asks the
 * group whether the toggle may go off, stores the value, has the group turn the others off and
 * then tells the listeners. Group membership follows enabling: disabling a toggle takes it off the
 * group's list.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle_group.h"

namespace gb {

GB_DEFINE_CLASS(Toggle) {
  m.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
  Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
  Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) {
    ShowGraphic();
    return;
  }
  // In a group that allows no switch-off, the last one on stays on.
  if (ToggleGroup* g = group_.get(); g && !value && isOn_ && g->isActiveAndEnabled() &&
                                     !g->allowSwitchOff && g->ActiveToggles().size() <= 1) {
    ShowGraphic();
    return;
  }
  // Stored before the group is told, so that this toggle already counts as on while the others go
  // off.
  isOn_ = value;
  if (ToggleGroup* g = group_.get(); g && value && g->isActiveAndEnabled())
    g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->rendererColor.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  // A disabled toggle only remembers its group; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace gb
