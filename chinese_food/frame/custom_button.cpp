/*
 * Hands a press or release to the base button first and raises the matching event afterwards, for
 * the left button only. Other buttons still reach the base.
 */
#include "chinese_food/frame/custom_button.h"

#include "engine/ui/pointer_event_data.h"

namespace wok {

GB_DEFINE_CLASS(CustomButton) {}

namespace {
// Both conditions count: a drag object without the dragging flag is still an ordinary press.
bool Dragging(const gb::PointerEventData& e) {
  return e.pointerDrag && e.dragging;
}
}  // namespace

void CustomButton::OnPointerDown(gb::PointerEventData& eventData) {
  if (Dragging(eventData)) return;
  gb::Button::OnPointerDown(eventData);
  if (eventData.button == gb::PointerEventData::InputButton::Left) onDown.Invoke();
}

void CustomButton::OnPointerUp(gb::PointerEventData& eventData) {
  if (Dragging(eventData)) return;
  gb::Button::OnPointerUp(eventData);
  if (eventData.button == gb::PointerEventData::InputButton::Left) onUp.Invoke();
}

}  // namespace wok
