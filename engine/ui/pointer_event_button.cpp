/*
 * Runs the base button's handling first, then raises the extra event for the left button;
 * IsInteractable is asked afterwards, so a change made by the base handler counts.
 */
#include "engine/ui/pointer_event_button.h"

#include "engine/ui/pointer_event_data.h"

namespace gb {

GB_DEFINE_CLASS(PointerEventButton) {}

void PointerEventButton::OnPointerDown(PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) onDown.Invoke();
}

void PointerEventButton::OnPointerUp(PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) onUp.Invoke();
}

}  // namespace gb
