/*
 * Funnels left clicks and direct calls into one guarded onClick run.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_event_data.h"

namespace gb {

GB_DEFINE_CLASS(Button) {
  m.Method("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  // Tested here, not in OnPointerClick, so direct calls obey it too.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace gb
